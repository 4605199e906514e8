#pragma once
#include <vector>

#include "board/SpecialCandyMatchInfo.h"

// The match rules, one asset for all levels. A group of exactly
// MinMatchCount explodes; a larger one merges into the special candy of the
// first formation entry that applies.
struct MatchData {
    int MinMatchCount = 4;
    std::vector<SpecialCandyMatchInfo> SpecialCandyMatchInfos;
};
