#pragma once
#include <memory>
#include <vector>

#include "board/BoardStartInfo.h"
#include "board/TaskInfos.h"

// The data of one level.
struct LevelData {
    int MoveCount = 50;
    // None: the board starts with random standard candies.
    std::shared_ptr<::BoardStartInfo> BoardStartInfo;
    // Colours in play; values above 7 count as 7.
    int ColorCount = 4;
    // Carried in the asset only; the win sequence reads WinGameRewardData's.
    int MoveConvertSpecialCount = 5;
    std::vector<::TaskInfos> TaskInfos;
    // A win earns 1 star, 2 with at least TwoStarMovesLeft moves left, 3 with
    // at least ThreeStarMovesLeft (never below TwoStarMovesLeft).
    int TwoStarMovesLeft = 1;
    int ThreeStarMovesLeft = 1;
};
