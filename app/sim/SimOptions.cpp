/*
 * Turns the command line into a SimOptions, or into one error message. Parse takes the flags one
 * by one, checks each value's range as it is read, and leaves the defaults in place for flags that
 * are not given. Clash then looks at the finished set for combinations that cannot go together.
 * Checks that need the content, such as the last level's number, are left to the caller.
 */
#include "app/sim/SimOptions.h"

#include <string_view>

#include "app/FlagReader.h"
#include "devtools/AutoPlayStrategy.h"

namespace {

// Also bounds --first-run, so the highest run number is 100000 + 100000 - 1 = 199999, well within
// an int.
constexpr int kMaxRuns = 100000;
constexpr int kMaxThreads = 256;
constexpr int kMaxMoves = 999;  // the level files' own limit

// A share of runs: more than 0, at most 1.
bool ParseRate(std::string_view text, double& rate) {
    // Zero has to be refused because a tuneRate of 0 means not tuning. A NaN fails both
    // comparisons and is refused too.
    return FlagReader::Number(text, rate) && rate > 0.0 && rate <= 1.0;
}

// "A-B" or "A", from level 1 on; the upper end is checked against the
// content once it is loaded.
bool ParseLevels(std::string_view text, int& first, int& last) {
    // "3-7" splits into 3 and 7, and "5" stands for 5 to 5.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!FlagReader::Number(text, first)) return false;
        last = first;
    } else if (!FlagReader::Number(text.substr(0, dash), first) || !FlagReader::Number(text.substr(dash + 1), last)) {
        return false;
    }
    // Refuses "7-3" and anything below 1, so the level loops run at least once and level - 1 is
    // never negative.
    return first >= 1 && last >= first;
}

// Flags that make no sense together.
const char* Clash(const SimOptions& o) {
    // The tests can take 0 as "not given" because Parse refuses 0 for --moves, --from-level and
    // --tune-moves. Only the first clash found is reported. --write has no test of its own against
    // --shard, --merge or --from-level: it needs --tune-moves, which already excludes them.
    if (o.write && o.tuneRate == 0.0) return "--write needs --tune-moves";
    if (o.tuneRate > 0.0 && (o.moves || o.shard || !o.mergeFiles.empty()))
        return "--tune-moves goes with neither --moves, --shard nor --merge";
    if (o.shard && !o.mergeFiles.empty()) return "--shard and --merge exclude each other";
    if (o.fromLevel && (o.moves || o.shard || !o.mergeFiles.empty() || o.tuneRate > 0.0))
        return "--from-level goes with neither --moves, --shard, --merge nor --tune-moves";
    return nullptr;
}

}  // namespace

// One string joined from the literals below. It contains percent signs, so it must be printed as
// data and not used as a format string. The defaults and limits named in it are plain text and
// have to be kept in step with the SimOptions fields and the checks in Parse.
const char* SimOptions::Usage() {
    return "usage: twirl-sim [options]\n"
           "Plays levels headless through the real game with an auto-player and\n"
           "reports, per level, the win rate and the means of moves used, coins\n"
           "earned, special candies formed and seconds of play.\n"
           "  --levels A-B      the levels to play, one-based (default 1; also just A)\n"
           "  --from-level N    instead, play the level the game offers after N-1 wins;\n"
           "                    past the last level that is the loop, in an order the\n"
           "                    game could have drawn; reported by the level played\n"
           "  --runs N          runs per level (default 20)\n"
           "  --strategy S      random or greedy (default greedy)\n"
           "  --seed N          seed of the runs (default 1); the same seed gives the\n"
           "                    same report\n"
           "  --assets DIR      read levels and data from DIR (default: the assets folder\n"
           "                    beside or above the executable)\n"
           "  --json            the report as JSON, without wall-clock times\n"
           "  --threads N       worker threads, one world each (default: one per core);\n"
           "                    the report does not depend on it\n"
           "  --moves N         play every level with N moves instead of its own count\n"
           "  --first-run N     start at run N of each level (default 0), for shards\n"
           "  --shard           print every run's figures as JSON instead of the report\n"
           "  --merge FILE      merge a shard file into the report (repeat for each shard)\n"
           "  --tune-moves R    per level, the smallest move count at which the player\n"
           "                    (greedy unless --strategy says) wins at least R of the\n"
           "                    runs (0 < R <= 1), with a 95% confidence interval\n"
           "  --write           with --tune-moves: write the move counts into the level files\n"
           "  --help            show this text\n";
}

// Works through the arguments from left to right and stops at the first bad one, so *error names
// that flag. When a flag is repeated the later value wins, except for --merge, which collects its
// files in order.
std::optional<SimOptions> SimOptions::Parse(int argc, char** argv, std::string* error) {
    SimOptions options;
    FlagReader args(argc, argv);
    std::string_view flag;
    while (args.Next(flag)) {
        std::string_view v;
        // Flags without a value leave this true; the others set it from their value, and the check
        // after the chain turns false into the error.
        bool ok = true;
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--json") {
            options.json = true;
        } else if (flag == "--levels") {
            ok = args.Value(v) && ParseLevels(v, options.firstLevel, options.lastLevel);
        } else if (flag == "--from-level") {
            // The chain stops at the first failure, so the number is not parsed when the value is
            // missing and not compared when parsing failed.
            ok = args.Value(v) && FlagReader::Number(v, options.fromLevel) && options.fromLevel >= 1;
        } else if (flag == "--runs") {
            ok = args.Value(v) && FlagReader::Number(v, options.runs) && options.runs >= 1 && options.runs <= kMaxRuns;
        } else if (flag == "--strategy") {
            // The strategy is built only to learn whether the name is known and is dropped at
            // once, so the seed 0 has no effect on the runs.
            ok = args.Value(v) && AutoPlayStrategy::Make(v, 0) != nullptr;
            options.strategy = std::string(v);
        } else if (flag == "--seed") {
            ok = args.Value(v) && FlagReader::Number(v, options.seed);
        } else if (flag == "--threads") {
            // More threads than runs are accepted here; SimBatch::Play starts no more than one per
            // run.
            ok = args.Value(v) && FlagReader::Number(v, options.threads) && options.threads >= 1 &&
                 options.threads <= kMaxThreads;
        } else if (flag == "--moves") {
            ok = args.Value(v) && FlagReader::Number(v, options.moves) && options.moves >= 1 &&
                 options.moves <= kMaxMoves;
        } else if (flag == "--first-run") {
            ok = args.Value(v) && FlagReader::Number(v, options.firstRun) && options.firstRun >= 0 &&
                 options.firstRun <= kMaxRuns;
        } else if (flag == "--shard") {
            options.shard = true;
        } else if (flag == "--merge") {
            ok = args.Value(v) && !v.empty();
            // Stored before ok is looked at, which does no harm: on a bad value the options are
            // discarded as a whole.
            options.mergeFiles.emplace_back(v);
        } else if (flag == "--tune-moves") {
            ok = args.Value(v) && ParseRate(v, options.tuneRate);
        } else if (flag == "--write") {
            options.write = true;
        } else if (flag == "--assets") {
            ok = args.Value(v) && !v.empty();
            options.assetsDir = std::string(v);
        } else {
            *error = "unknown option: " + std::string(flag);
            return std::nullopt;
        }
        if (!ok) {
            *error = "missing or bad value for " + std::string(flag);
            return std::nullopt;
        }
    }
    // Checked after the last flag so that order does not matter: --write may stand before
    // --tune-moves.
    if (const char* clash = Clash(options)) {
        *error = clash;
        return std::nullopt;
    }
    return options;
}
