#pragma once
#include <cstdint>
#include <string_view>

namespace Zu::Managers {

// Addresses an entry of the float preference table by the value's name.
enum class PrefFloatID : std::int32_t { float1 = 0 };

constexpr std::string_view NameOf(PrefFloatID id) { return id == PrefFloatID::float1 ? "float1" : ""; }

}  // namespace Zu::Managers
