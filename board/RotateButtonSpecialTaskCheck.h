#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

class RotateButton;

// Opens or closes every rotate button of the board at once: after every
// refill (CheckRotateButtons), and when the level start or a tutorial says
// the buttons may be used.
class RotateButtonSpecialTaskCheck : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Takes the board's buttons and registers CheckRotateButtons with
    // automatic unregistration. The board must be initialised first.
    void Initialize() override;
    void CheckRotateButtons(Zu::Managers::Events::EventArgs* args);
    // For every button in order: ActiveCheck when active, else CloseButton.
    void AllRotateChangeActive(bool active);

    std::vector<RotateButton*> RotateButtons;
};
