#pragma once
#include <vector>

#include "board/LineCandyTypeData.h"

// An authored starting board: one row per board line, indexed by row.
struct BoardStartInfo {
    std::vector<LineCandyTypeData> BoardCandyTypeDatas;
};
