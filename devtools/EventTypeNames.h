#pragma once
#include <optional>
#include <string_view>

#include "framework/events/EventTypes.h"

// The bus's event kinds by name, as spelt in the code ("CheckMatch").
class EventTypeNames {
public:
    // Empty for a value outside the enumeration.
    static std::string_view Name(Zu::Managers::Events::EventTypes type);
    static std::optional<Zu::Managers::Events::EventTypes> Parse(std::string_view name);
};
