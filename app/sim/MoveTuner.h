#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "app/sim/LevelRun.h"

// Finds the smallest move count at which a player wins at least a given
// share of the runs of a level.
//
// A run plays the same up to its win whatever the move count (the move
// count changes nothing the player or the board draws from the random
// generator), and the move that spends the last move fails the level before
// its candies turn. So a run that won after k moves wins with any move count
// above k and loses with any at or below it, and one batch of runs played
// with a generous move count gives the win rate at every smaller count.
class MoveTuner {
public:
    static constexpr int kMaxMoves = 999;  // the level files' limit

    struct Interval {
        double low = 0.0;
        double high = 0.0;
    };

    struct Answer {
        bool reached = false;  // false: not even with kMaxMoves
        int moveCount = 0;     // the smallest count that reaches the rate (or the last one tried)
        int wins = 0;          // wins at moveCount
        int runs = 0;
        Interval interval;     // 95% interval of the win rate at moveCount
    };

    // Plays the level's runs with the given move count.
    using Probe = std::function<std::vector<RunResult>(int moveCount)>;

    // Tries the level's own move count first, then doubles it up to kMaxMoves.
    static Answer Tune(double rate, int ownMoveCount, const Probe& probe);

    // Wins of the runs (played with more moves) had the level given moveCount.
    static int WinsWith(const std::vector<RunResult>& results, int moveCount);
    // The smallest move count with at least rate of the runs won, if the
    // runs' wins reach it at all.
    static std::optional<int> SmallestMoveCount(const std::vector<RunResult>& results, double rate);
    // The Wilson score interval of wins out of runs, at 95%.
    static Interval Wilson(int wins, int runs);
};
