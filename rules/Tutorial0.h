#pragma once
#include "engine/core/Ref.h"
#include "rules/TutorialBase.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Events {
class EventArgs;
}

class RotateButton;
class SpecialCandyTutorial;

// The first level's tutorial (its level start keeps the buttons closed): 1 s
// in, one chosen button opens and the hand points at it; the first move
// hides the hand and the dimmed background; 1 s after the first explosion
// starts every button is released, and from that explosion on the special
// candy step waits for the first special candy. Its timers end with it.
class Tutorial0 : public TutorialBase {
public:
    static constexpr double kButtonOpenDelay = 1.0;
    static constexpr double kReleaseDelay = 1.0;

    void Initialize() override;
    // The first PlayerMove.
    void RotateButtonClick(Zu::Managers::Events::EventArgs* args);
    // The first ExplosionNodeStart.
    void ExplosionNodeStart(Zu::Managers::Events::EventArgs* args);

    // Authored.
    void SetTutorialButton(RotateButton* button) { tutorialButton = button; }
    void SetTutorialBgCanvasObject(Engine::GameObject* background) { TutorialBgCanvasObject = background; }
    void SetSpecialCandyTutorial(SpecialCandyTutorial* next) { specialCandyTutorial = next; }

private:
    void OpenTutorialButton();

    RotateButton* tutorialButton = nullptr;
    Engine::GameObject* TutorialBgCanvasObject = nullptr;
    SpecialCandyTutorial* specialCandyTutorial = nullptr;
};
