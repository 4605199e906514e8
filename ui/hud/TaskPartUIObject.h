#pragma once
#include "engine/core/Component.h"
#include "framework/core/CandyObjectType.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

class ZuButton;

// One entry of the level's task list: the picture of the candy or object to
// collect, the count still needed, and a completed mark shown at 0.
class TaskPartUIObject : public Engine::Behaviour {
public:
    // Shows a fresh task: its picture (from the task pictures), its count,
    // no completed mark, the rest scale.
    void SetTask(CandyObjectType targetCandyObject, int TargetCount);
    // Shows the new count with a punch; the completed mark at 0.
    void SetTargetCount(int newValue);
    // Hides the completed mark and ends a running punch at its rest scale.
    void ResetObject();

    // Authored.
    Engine::UI::Image* TaskSpriteImage = nullptr;
    Engine::UI::Text* CountText = nullptr;
    ::ZuButton* ZuButton = nullptr;
    Engine::GameObject* TaskCompletedObject = nullptr;
    Engine::GameObject* SphereBG = nullptr;
};
