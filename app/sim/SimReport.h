#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/LevelRun.h"

// The runs of each level, summed up: win rate and the means of moves used,
// coins earned, special candies formed and seconds of play, plus the runs
// that hit the frame cap and the real time the level's runs took.
class SimReport {
public:
    SimReport(std::string strategy, std::uint64_t seed, int runs)
        : strategy(std::move(strategy)), seed(seed), runs(runs) {}

    void Add(int level, const RunResult& result);

    // A table for people, wall-clock times included.
    std::string Table() const;
    // The same figures as JSON, without the wall-clock times, so two runs
    // with the same seed print the same text.
    std::string Json() const;

private:
    struct Level {
        int level = 0;
        int runs = 0;
        int wins = 0;
        int capped = 0;
        double moves = 0.0;
        double coins = 0.0;
        double specials = 0.0;
        double seconds = 0.0;
        double wallSeconds = 0.0;

        double Mean(double total) const { return runs ? total / runs : 0.0; }
        double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0.0; }
    };

    Level& LevelOf(int level);

    std::string strategy;
    std::uint64_t seed;
    int runs;
    std::vector<Level> levels;
};
