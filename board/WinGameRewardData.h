#pragma once

// The rules of the win reward sequence.
struct WinGameRewardData {
    int MoveConvertSpecialCount = 5;
    float MoveConvertSpecialWaitTime = 0.15f;  // seconds
    int SpecialCandyCoinValue = 10;
};
