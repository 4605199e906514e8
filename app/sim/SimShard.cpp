/*
 * Writes runs out as JSON text and joins several such texts into one report. Merge passes the
 * shards one by one to Take, which checks them against the first and gathers their runs in a map
 * sorted by level and run; CheckComplete then looks for gaps, and only a full set is added to the
 * report. Any misfit ends the merge with a MergeError, so no partial report comes out. The sorted
 * order matters because sums of doubles depend on the order of adding.
 */
#include "app/sim/SimShard.h"

#include <map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Key = std::pair<int, int>;  // level, run

nlohmann::json RunJson(const SimShard::Run& run) {
    const RunResult& r = run.result;
    // Doubles print in their shortest exact form, so they read back unchanged.
    return {{"level", run.level},   {"run", run.run},     {"won", r.won},
            {"capped", r.capped},   {"moves", r.moves},   {"coins", r.coins},
            {"specialsFormed", r.specialsFormed},         {"seconds", r.seconds},
            {"wallSeconds", r.wallSeconds}};
}

// A missing key or a value of the wrong type throws a json exception, which Take turns into a
// MergeError with the shard's name.
RunResult ResultOf(const nlohmann::json& j) {
    RunResult r;
    r.won = j.at("won").get<bool>();
    r.capped = j.at("capped").get<bool>();
    r.moves = j.at("moves").get<int>();
    r.coins = j.at("coins").get<int>();
    r.specialsFormed = j.at("specialsFormed").get<int>();
    r.seconds = j.at("seconds").get<double>();
    r.wallSeconds = j.at("wallSeconds").get<double>();
    return r;
}

// Alike but for the real time, which no two machines share.
bool Alike(const RunResult& a, const RunResult& b) {
    return a.won == b.won && a.capped == b.capped && a.moves == b.moves && a.coins == b.coins &&
           a.specialsFormed == b.specialsFormed && a.seconds == b.seconds;
}

struct Merged {
    std::string strategy;
    std::uint64_t seed = 0;
    std::map<Key, RunResult> runs;
};

void Take(Merged& merged, const std::string& name, const std::string& text, bool first) {
    nlohmann::json shard;
    try {
        shard = nlohmann::json::parse(text);
        const auto strategy = shard.at("strategy").get<std::string>();
        const auto seed = shard.at("seed").get<std::uint64_t>();
        // The first shard sets the strategy and seed that the later ones must match.
        if (first) {
            merged.strategy = strategy;
            merged.seed = seed;
        } else if (strategy != merged.strategy || seed != merged.seed) {
            throw SimShard::MergeError(fmt::format("{}: strategy {} and seed {}, not {} and {} as the first shard",
                                                   name, strategy, seed, merged.strategy, merged.seed));
        }
        for (const nlohmann::json& run : shard.at("results")) {
            const Key key{run.at("level").get<int>(), run.at("run").get<int>()};
            const RunResult result = ResultOf(run);
            // emplace leaves an existing entry as it is, so for a run found twice the earlier
            // shard's figures stay, its wall time included.
            const auto [at, added] = merged.runs.emplace(key, result);
            if (!added && !Alike(at->second, result))
                throw SimShard::MergeError(fmt::format("{}: level {} run {} played otherwise in another shard", name,
                                                       key.first, key.second));
        }
    } catch (const nlohmann::json::exception& e) {
        throw SimShard::MergeError(fmt::format("{}: not a shard: {}", name, e.what()));
    }
}

// Every level's runs are 0 .. N-1, the same N for all; returns N.
int CheckComplete(const Merged& merged) {
    std::map<int, int> counts;
    for (const auto& [key, result] : merged.runs) {
        int& count = counts[key.first];
        // The map yields a level's runs in rising order, so the count so far is the run due next:
        // after runs 0 and 1, meeting run 3 reports run 2 as missing. A run missing at the end
        // shows up below, as a count that differs from the first level's.
        if (key.second != count)
            throw SimShard::MergeError(fmt::format("level {}: run {} is missing", key.first, count));
        ++count;
    }
    if (counts.empty()) throw SimShard::MergeError("no runs to merge");
    const int runs = counts.begin()->second;
    for (const auto& [level, count] : counts)
        if (count != runs)
            throw SimShard::MergeError(fmt::format("levels with other numbers of runs: level {} has {}, level {} has {}",
                                                   counts.begin()->first, runs, level, count));
    return runs;
}

}  // namespace

std::string SimShard::Json(const std::string& strategy, std::uint64_t seed, const std::vector<Run>& runs) {
    // Made as an array from the start, so that no runs print as [] and not as null.
    nlohmann::json results = nlohmann::json::array();
    for (const Run& run : runs) results.push_back(RunJson(run));
    return nlohmann::json{{"strategy", strategy}, {"seed", seed}, {"results", results}}.dump() + "\n";
}

SimReport SimShard::Merge(const std::vector<std::pair<std::string, std::string>>& shards) {
    Merged merged;
    for (std::size_t i = 0; i < shards.size(); ++i) Take(merged, shards[i].first, shards[i].second, i == 0);
    // CheckComplete runs before the report exists, and with no shards at all it throws as well.
    SimReport report(merged.strategy, merged.seed, CheckComplete(merged));
    // The map's order is one machine's order: level by level, run by run.
    for (const auto& [key, result] : merged.runs) report.Add(key.first, result);
    return report;
}
