/*
 * Checks that runs split over several shard texts merge into the same report that one machine
 * would give. The helpers build six fixed runs, write chosen ones out as shards and fill a report
 * directly for comparison; the last test feeds shards that cannot be combined and looks for the
 * reason in the error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sim/SimShard.h"

namespace {

SimShard::Run RunOf(int level, int run, bool won, double seconds) {
    // The fields follow from the arguments alone, so a run built twice is identical, which the
    // duplicate test relies on.
    SimShard::Run r;
    r.level = level;
    r.run = run;
    r.result.won = won;
    r.result.moves = 3 + run;
    r.result.coins = won ? 80 : 50;
    r.result.specialsFormed = run % 2;
    r.result.seconds = seconds;
    r.result.wallSeconds = 0.01 * (run + 1);
    return r;
}

// Two levels of three runs, with seconds that do not print exactly.
std::vector<SimShard::Run> AllRuns() {
    return {RunOf(2, 0, true, 10.1), RunOf(2, 1, false, 1.0 / 3), RunOf(2, 2, true, 7.77777),
            RunOf(3, 0, false, 0.1 + 0.2), RunOf(3, 1, true, 12.5), RunOf(3, 2, true, 2.0 / 7)};
}

SimReport OneMachine() {
    // Strategy, seed and the three runs per level must agree with ShardOf's defaults and AllRuns,
    // or the reports differ.
    SimReport report("greedy", 7, 3);
    for (const SimShard::Run& r : AllRuns()) report.Add(r.level, r.result);
    return report;
}

std::string ShardOf(const std::vector<int>& picks, std::uint64_t seed = 7, const char* strategy = "greedy") {
    const std::vector<SimShard::Run> all = AllRuns();
    std::vector<SimShard::Run> some;
    // Picks index AllRuns: 0 to 2 are level 2's runs, 3 to 5 level 3's.
    for (int i : picks) some.push_back(all[i]);
    return SimShard::Json(strategy, seed, some);
}

TEST(SimShard, ShardsInAnyOrderMergeIntoOneMachinesReport) {
    const std::vector<std::vector<std::vector<int>>> splits{
        {{0, 1, 2, 3, 4, 5}}, {{3, 4, 5}, {0, 1, 2}}, {{5}, {1, 3}, {0, 4, 2}}};
    for (const auto& split : splits) {
        std::vector<std::pair<std::string, std::string>> shards;
        for (const auto& picks : split) shards.emplace_back("shard", ShardOf(picks));
        const SimReport merged = SimShard::Merge(shards);
        EXPECT_EQ(merged.Json(), OneMachine().Json()) << split.size();
    }
}

TEST(SimShard, ARunPlayedTwiceAlikeCountsOnce) {
    // Picks 2 and 3 are in both shards.
    const SimReport merged = SimShard::Merge({{"a", ShardOf({0, 1, 2, 3})}, {"b", ShardOf({2, 3, 4, 5})}});
    EXPECT_EQ(merged.Json(), OneMachine().Json());
}

TEST(SimShard, ShardsThatDoNotMakeOneReportAreRefusedWithTheReason) {
    std::vector<SimShard::Run> other = AllRuns();
    // Index 2 is level 2's run 2; with won flipped it contradicts the same run in another shard.
    other[2].result.won = false;
    struct Case {
        std::vector<std::pair<std::string, std::string>> shards;
        std::string message;
    };
    // Picks 0, 2, 3, 4, 5, for example, leave level 2 with runs 0 and 2, so its run 1 is reported
    // missing.
    const std::vector<Case> cases{
        {{{"a", ShardOf({0, 1, 2})}, {"b", ShardOf({3, 4})}}, "other numbers of runs: level 2 has 3, level 3 has 2"},
        {{{"a", ShardOf({0, 2, 3, 4, 5})}}, "level 2: run 1 is missing"},
        {{{"a", ShardOf({0, 1, 2})}, {"b", ShardOf({3, 4, 5}, 8)}}, "b: strategy greedy and seed 8"},
        {{{"a", ShardOf({0, 1, 2})}, {"b", ShardOf({3, 4, 5}, 7, "random")}}, "b: strategy random"},
        {{{"a", ShardOf({0, 1, 2, 3, 4, 5})}, {"b", SimShard::Json("greedy", 7, {other[2]})}},
         "b: level 2 run 2 played otherwise"},
        {{{"a", "{\"strategy\":"}}, "a: not a shard"},
        {{{"a", "{\"seed\":7,\"results\":[]}"}}, "a: not a shard"},
        {{{"a", SimShard::Json("greedy", 7, {})}}, "no runs to merge"},
    };
    for (const Case& c : cases) {
        try {
            SimShard::Merge(c.shards);
            // Reached only when Merge accepts the shards.
            ADD_FAILURE() << "merged: " << c.message;
        } catch (const SimShard::MergeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
