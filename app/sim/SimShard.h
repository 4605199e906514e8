#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/LevelRun.h"
#include "app/sim/SimReport.h"

// A shard: some runs of some levels played on one machine, with every run's
// own figures, so that shards played anywhere merge into the very report
// one machine prints for all the runs (the same sums in the same order).
class SimShard {
public:
    struct Run {
        int level = 0;
        int run = 0;
        RunResult result;
    };

    // A shard that does not fit the others, or a run missing or twice with
    // other figures.
    class MergeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::string Json(const std::string& strategy, std::uint64_t seed, const std::vector<Run>& runs);

    // Shards by name (for the messages) and text. The same run in two shards
    // counts once, and only when both played it alike; every level must have
    // runs 0 to N-1, the same N for all.
    static SimReport Merge(const std::vector<std::pair<std::string, std::string>>& shards);
};
