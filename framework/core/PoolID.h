#pragma once
#include <cstdint>

// The kinds of pooled objects; shared by the pool, the board and the effects.
enum class PoolID : std::int32_t {
    Currency = 0,
    CurrencyDropElement = 1,
    CurrencyText = 2,
    StandardCandy = 3,
    NodeExplosionFx = 4,
    BombCandy = 5,
    BombExplosion = 6,
    RocketCandy = 7,
    RocketBullet = 8,
    BoxOneSpecialTaskCandy = 9,
    BoxDoubleSpecialTaskCandy = 10,
    BalloonOneSpecialTaskCandy = 11,
    PlateSpecialTaskCandy = 12,
};
