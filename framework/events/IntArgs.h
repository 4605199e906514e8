/*
 * Event record with one int, such as LevelStart's stored level.
 */
#pragma once
#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class IntArgs : public EventArgs {
public:
    explicit IntArgs(int v) : value(v) {}

    int value;
};

}  // namespace Zu::Managers::Events
