#pragma once
#include <cstdint>

namespace Engine::UI {

// Where a text block sits in its rectangle, and how its lines align.
enum class TextAnchor : std::int32_t {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

}  // namespace Engine::UI
