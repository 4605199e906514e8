#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Events {
class EventArgs;
}

class ZuButton;

// The skill bar's "armed" indicator: shown (with a punch) while a skill waits
// for its node, hidden once it is placed, once the board takes no placement
// (loss, win sequence) and at every level load, so a skill armed when the
// level was left shows nothing in the next one.
class SpecialSkillParent : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Registers its handlers for the whole run.
    void Initialize() override;
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    void SpecialCandySkillActived(Zu::Managers::Events::EventArgs* args);
    void SpecialCandySkillUsed(Zu::Managers::Events::EventArgs* args);
    // LevelFail and WinGameAndRewardedStart.
    void BoardClosed(Zu::Managers::Events::EventArgs* args);

    // Authored.
    Engine::GameObject* SkillActivedUI = nullptr;
    ::ZuButton* SkillActivedUIZuButton = nullptr;
};
