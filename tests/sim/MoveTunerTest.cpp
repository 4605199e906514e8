/*
 * Checks how a move count is chosen from simulated runs. Hand-made results take the place of
 * played levels, and the Tune tests pass a callback that records which counts were tried, so both
 * the search path and the answer are checked.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/sim/MoveTuner.h"

namespace {

RunResult Won(int moves) {
    RunResult r;
    r.won = true;
    r.moves = moves;
    return r;
}

RunResult Lost(int moves) {
    RunResult r;
    r.moves = moves;
    return r;
}

TEST(MoveTuner, AWinAfterKMovesNeedsAMoveCountAboveK) {
    const std::vector<RunResult> runs{Won(5), Won(8), Lost(30), Won(12)};
    struct Case {
        int moveCount;
        int wins;
    };
    // The wins come after 5, 8 and 12 moves: a count of 8 still has only the first, 9 has two, and
    // the lost run adds nothing even at 30.
    for (const Case& c : std::vector<Case>{{5, 0}, {6, 1}, {8, 1}, {9, 2}, {12, 2}, {13, 3}, {30, 3}})
        EXPECT_EQ(MoveTuner::WinsWith(runs, c.moveCount), c.wins) << c.moveCount;
}

TEST(MoveTuner, TheSmallestMoveCountIsOneAboveTheQuickestWinsThatReachTheRate) {
    // Ten runs: wins after 3, 4, 4, 6, 7, 9, 10 and 15 moves, two losses.
    std::vector<RunResult> runs{Won(9), Won(4), Lost(20), Won(3), Won(15), Won(6), Won(4), Won(10), Lost(20), Won(7)};
    struct Case {
        double rate;
        int moves;  // 0: not reached
    };
    // A rate of 0.75 needs 7.5 wins of ten, hence eight; the eighth quickest took 15 moves, so the
    // answer is 16. At 0.81 nine wins would be needed and there are only eight.
    const std::vector<Case> cases{{0.1, 4}, {0.3, 5}, {0.5, 8}, {0.8, 16}, {0.75, 16}, {0.81, 0}, {1.0, 0}};
    for (const Case& c : cases) {
        const auto answer = MoveTuner::SmallestMoveCount(runs, c.rate);
        if (c.moves == 0) {
            EXPECT_FALSE(answer) << c.rate;
            continue;
        }
        ASSERT_TRUE(answer) << c.rate;
        EXPECT_EQ(*answer, c.moves) << c.rate;
        // The count it names reaches the rate, and one move fewer does not.
        EXPECT_GE(MoveTuner::WinsWith(runs, *answer), c.rate * 10 - 1e-9) << c.rate;
        // The 1e-9 absorbs rounding in rate * 10.
        EXPECT_LT(MoveTuner::WinsWith(runs, *answer - 1), c.rate * 10 - 1e-9) << c.rate;
    }
}

TEST(MoveTuner, TheWilsonIntervalMatchesItsTextbookValues) {
    struct Case {
        int wins, runs;
        double low, high;
    };
    // Reference values of the Wilson score interval at z = 1.96.
    const std::vector<Case> cases{{8, 10, 0.4902, 0.9433}, {0, 10, 0.0, 0.2775}, {10, 10, 0.7225, 1.0},
                                  {50, 100, 0.4038, 0.5962}, {80, 100, 0.7112, 0.8666}};
    for (const Case& c : cases) {
        const MoveTuner::Interval i = MoveTuner::Wilson(c.wins, c.runs);
        EXPECT_NEAR(i.low, c.low, 5e-4) << c.wins << "/" << c.runs;
        EXPECT_NEAR(i.high, c.high, 5e-4) << c.wins << "/" << c.runs;
    }
}

// A level whose runs win after 10, 20, ... 100 moves, played with any count.
std::vector<RunResult> Ladder(int moveCount, std::vector<int>& probes) {
    probes.push_back(moveCount);
    std::vector<RunResult> runs;
    // At 25 moves two of the ten runs win, at 50 four, at 100 nine.
    for (int k = 10; k <= 100; k += 10) runs.push_back(k < moveCount ? Won(k) : Lost(moveCount));
    return runs;
}

TEST(MoveTuner, TuneDoublesTheMoveCountUntilTheRateIsInReach) {
    std::vector<int> probes;
    const MoveTuner::Answer answer =
        MoveTuner::Tune(0.7, 25, [&probes](int moves) { return Ladder(moves, probes); });
    EXPECT_EQ(probes, (std::vector<int>{25, 50, 100}));
    EXPECT_TRUE(answer.reached);
    // Nine wins of ten at 100 moves is past 0.7, and the seventh quickest of them takes 70 moves,
    // so the answer is 71 although that count was not tried itself.
    EXPECT_EQ(answer.moveCount, 71);
    EXPECT_EQ(answer.wins, 7);
    EXPECT_EQ(answer.runs, 10);
    EXPECT_LT(answer.interval.low, 0.7);
    EXPECT_GT(answer.interval.high, 0.7);
}

TEST(MoveTuner, TuneStopsAtTheLevelFilesLimit) {
    std::vector<int> probes;
    const MoveTuner::Answer answer = MoveTuner::Tune(1.0, 400, [&probes](int moves) {
        probes.push_back(moves);
        return std::vector<RunResult>{Won(3), Lost(moves)};
    });
    // Doubling 800 would give 1600, so the last try is cut to 999. Half the runs win at any count
    // here, which cannot meet a rate of 1.0.
    EXPECT_EQ(probes, (std::vector<int>{400, 800, 999}));
    EXPECT_FALSE(answer.reached);
    EXPECT_EQ(answer.moveCount, 999);
    EXPECT_EQ(answer.wins, 1);
}

}  // namespace
