#pragma once
#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"

namespace Zu::Managers::Events {

// A registration remembered so the level-end sweep can undo it.
class EventCallback {
public:
    EventCallback(EventTypes eventType, const EventHandler& callback) : eventType(eventType), callback(callback) {}

    EventTypes eventType;
    EventHandler callback;
};

}  // namespace Zu::Managers::Events
