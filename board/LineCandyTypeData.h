#pragma once
#include <vector>

#include "board/CandySpawnData.h"

// One row of a starting board, indexed by column.
struct LineCandyTypeData {
    std::vector<CandySpawnData> CandySpawnDatas;
};
