#pragma once
#include "engine/rx/Subscription.h"
#include "engine/tween/Tween.h"
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

// A short message over the board ("NO MONEY"): it pops in with a punch and
// hides itself kHideDelay after the punch ends. A new message restarts the
// punch and the wait; a panel disabled before its hide is not hidden later
// by that timer.
class InfoText : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    static constexpr float kPunch = 1.2f;          // added to the scale
    static constexpr float kPunchDuration = 0.25f;  // seconds, game time
    static constexpr int kPunchVibrato = 6;
    static constexpr double kHideDelay = 1.5;  // seconds, game time

    void Initialize() override;
    // A StringArgs: the text.
    void InfoTextOpen(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);

    Engine::UI::Text* textMesh = nullptr;  // authored

private:
    void StartHideTimer();

    Engine::Tween punchTween;
    Engine::Subscription timer;
};
