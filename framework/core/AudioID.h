#pragma once
#include <cstdint>

// The game's sounds; the sound table holds one entry per value, in this order.
// Star and Warning came after the music and stay behind it.
enum class AudioID : std::int32_t {
    Put = 0,
    Throw = 1,
    ButtonClick = 2,
    Pop = 3,
    Music = 4,
    Star = 5,     // one per star the win panel lights
    Warning = 6,  // a move spent with few moves left
};
