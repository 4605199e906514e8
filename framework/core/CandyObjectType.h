#pragma once
#include <cstdint>

// What a node holds. Shared by the whole game; it lives this low because the
// explosion records of the event bus carry it.
enum class CandyObjectType : std::int32_t {
    None = 0,
    BombCandy = 1,
    RocketCandy = 2,
    ColorfulCandy = 3,
    SpecialCandy4 = 4,
    // The standard colours are the consecutive values 5 to 11; tables indexed
    // by colour use the value minus 5.
    RedCandy = 5,
    YellowCandy = 6,
    BlueCandy = 7,
    TurquoiseCandy = 8,
    GreenCandy = 9,
    OrangeCandy = 10,
    PurpleCandy = 11,
    BoxOneSpecialTaskCandy = 12,
    BoxDoubleSpecialTaskCandy = 13,
    BallonSpecialTaskCandy = 14,
    PlateSpecialTaskCandy = 15,
    // Authored boards only: no node at this cell, a hole in the board. No
    // node ever holds it.
    NoNode = 16,
};
