#pragma once
#include <cstdint>

namespace Zu::Managers {

// The touch control a game uses; None means taps go straight to the board.
enum class ControllerType : std::int32_t {
    None = 0,
    Tap = 1,
    HoldDown = 2,
    Swipe = 3,
    Swerve = 4,
    HorizontalSwerve = 5,
};

}  // namespace Zu::Managers
