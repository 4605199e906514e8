#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Event.h"

namespace Zu::Utility {

// Raises an authored event when asked, so authored content can fire a
// reaction (a bus event, a sound) from a callback that has no code of its own.
class ZuEventTrigger : public Engine::Behaviour {
public:
    void Raise();

    Engine::UI::Event<> myEvent;  // authored
};

}  // namespace Zu::Utility
