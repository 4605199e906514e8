#pragma once
#include "framework/core/CandyObjectType.h"
#include "framework/core/PoolID.h"

// One cell of an authored starting board.
struct CandySpawnData {
    // The pooled template to place: StandardCandy, or a special candy or
    // special-task object.
    ::PoolID PoolID = ::PoolID::StandardCandy;
    // For StandardCandy: the colour, or None for a random one.
    CandyObjectType StandardCandyInfo = CandyObjectType::None;
    // No node here: a hole in the board, which holds nothing ever.
    bool Hole = false;
};
