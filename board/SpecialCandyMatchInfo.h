#pragma once
#include "framework/core/PoolID.h"

// One row of the formation table: a merged group of n candies, with
// MinMatchCount <= n <= MaxMatchCount, forms the special candy of
// SpecialCandyPoolID.
struct SpecialCandyMatchInfo {
    PoolID SpecialCandyPoolID = PoolID::BombCandy;
    int MinMatchCount = 0;
    int MaxMatchCount = 0;
};
