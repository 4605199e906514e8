/*
 * Carries one string as an event's argument record, which holds the text itself.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class StringArgs : public EventArgs {
public:
    explicit StringArgs(std::string v) : value(std::move(v)) {}

    std::string value;
};

}  // namespace Zu::Managers::Events
