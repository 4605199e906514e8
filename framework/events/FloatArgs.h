/*
 * Event record with one float, read by handlers that cast to it.
 */
#pragma once
#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class FloatArgs : public EventArgs {
public:
    explicit FloatArgs(float v) : value(v) {}

    float value;
};

}  // namespace Zu::Managers::Events
