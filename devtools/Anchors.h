#pragma once
#include <cstdint>

namespace Zu::Utility::Debugger {

// Where a debugger control sits in its parent; see ZuDebuggerCanvas::GetAnchor
// for the point each stands for.
enum class Anchors : std::int32_t {
    TopLeft = 0,
    TopMid = 1,
    TopRight = 2,
    MidLeft = 3,
    Middle = 4,
    MidRight = 5,
    BottomLeft = 6,
    BottomMid = 7,
    BottomRight = 8,
};

}  // namespace Zu::Utility::Debugger
