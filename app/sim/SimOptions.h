#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

    // Null with *error set for an unknown flag or a bad value.
    static std::optional<SimOptions> Parse(int argc, char** argv, std::string* error);
    static const char* Usage();
};
