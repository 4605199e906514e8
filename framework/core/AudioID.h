#pragma once
#include <cstdint>

// The game's sounds; the sound table holds one entry per value, in this order.
enum class AudioID : std::int32_t {
    Put = 0,
    Throw = 1,
    ButtonClick = 2,
    Pop = 3,
    Music = 4,
};
