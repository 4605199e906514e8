#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What `twirl-sim` was asked to do.
struct SimOptions {
    int firstLevel = 1;  // one-based, as the game numbers its levels
    int lastLevel = 1;
    // One-based; 0 when not given. Plays from the stored progress of
    // fromLevel - 1 won levels instead of the --levels.
    int fromLevel = 0;
    int runs = 20;
    std::string strategy = "greedy";
    std::uint64_t seed = 1;
    std::string assetsDir;  // empty: found from the executable's folder
    bool json = false;
    bool help = false;
    int threads = 0;   // 0: one per core
    int firstRun = 0;  // runs firstRun .. firstRun + runs - 1 of each level
    int moves = 0;     // 0: each level's own move count
    // A shard for the cluster driver: every run's figures, to be merged.
    bool shard = false;
    std::vector<std::string> mergeFiles;  // --merge: shards to merge into one report
    double tuneRate = 0.0;                // --tune-moves: 0 when not tuning
    bool write = false;                   // --write: the tuner writes its answer into the level files

    // Null with *error set for an unknown flag or a bad value.
    static std::optional<SimOptions> Parse(int argc, char** argv, std::string* error);
    static const char* Usage();
};
