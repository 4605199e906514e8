#pragma once
#include <string>
#include <variant>

namespace Engine {

// One stored value: the three types a store keeps.
using StoreValue = std::variant<int, float, std::string>;

}  // namespace Engine
