#pragma once
#include <cstdint>
#include <string_view>

namespace Zu::Managers {

// Addresses an entry of the integer preference table by the value's name.
enum class PrefIntID : std::int32_t { int1 = 0 };

constexpr std::string_view NameOf(PrefIntID id) { return id == PrefIntID::int1 ? "int1" : ""; }

}  // namespace Zu::Managers
