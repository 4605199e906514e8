#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Zu::Managers::Events {
class EventArgs;
}

namespace Zu::Managers::Menu {

// The base of every panel: shows and hides its object's canvas group with an
// alpha fade in unscaled time (panels fade while the game is paused).
//
// States: hidden (object inactive), fading in, shown, fading out (still
// active, neither interactable nor blocking the pointer). A fade out ends in
// hidden. A new fade stops the running one where it stands without its
// completion, so an Appear during a fade out fades back in from the alpha
// reached and the panel stays active.
class PanelManager : public Engine::Behaviour {
public:
    // Takes the canvas group on the panel's own object.
    virtual void Initialize();
    // Activates the panel, lets the pointer in and fades to 1. The record is
    // for panels that need one.
    virtual void Appear(Events::EventArgs* eventArgs);
    // On an active panel: shuts the pointer out at once and fades to 0, then
    // deactivates the panel. Does nothing on an inactive one.
    virtual void Disappear();
    // Fades the group's alpha from where it is to targetValue over targetTime
    // seconds of real time, then runs completedAction (if set).
    void SetAlpha(float targetValue, float targetTime, std::function<void()> completedAction);

    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    // Authored, seconds.
    float appearTime = 0.3f;
    float disappearTime = 0.3f;

private:
    Engine::Tween alphaTween;
    // The running fade's completion, kept here so the tween's own holds one pointer.
    std::function<void()> alphaDone;
    float alpha = 0.0f;
};

}  // namespace Zu::Managers::Menu
