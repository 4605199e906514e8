#pragma once
#include <cstdint>
#include <string_view>

namespace Zu::Managers {

// Addresses an entry of the string preference table by the value's name.
enum class PrefStringID : std::int32_t { string1 = 0 };

constexpr std::string_view NameOf(PrefStringID id) { return id == PrefStringID::string1 ? "string1" : ""; }

}  // namespace Zu::Managers
