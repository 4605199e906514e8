#pragma once
#include <cstdint>

namespace Zu::Managers {

// How levels are made. Only Scene loads anything; Prefab levels are counted.
enum class LevelTypes : std::int32_t {
    None = 0,
    Scene = 1,
    Prefab = 2,
};

}  // namespace Zu::Managers
