/*
 * Event record with one bool, such as the new vibration mode.
 */
#pragma once
#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class BoolArgs : public EventArgs {
public:
    explicit BoolArgs(bool v) : value(v) {}

    bool value;
};

}  // namespace Zu::Managers::Events
