/*
 * Carries one PoolID as an event's argument record, for handlers that receive EventArgs.
 */
#pragma once
#include "framework/core/PoolID.h"
#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class PoolIDArgs : public EventArgs {
public:
    explicit PoolIDArgs(PoolID v) : value(v) {}

    PoolID value;
};

}  // namespace Zu::Managers::Events
