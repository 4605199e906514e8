/*
 * Checks that --from-level simulates the level a player is offered at a given progress, not simply
 * the level of that number. The parameterised test compares the levels in the JSON report with
 * those allowed for the progress; the plain tests cover the variety within the loop and the
 * refusal of bad values. Progress counts from 1, so 13 means 12 wins and is the first to fall in
 * the loop.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace {

using Outcome = TwirlTests::TwirlProcess;

Outcome Sim(const Engine::TempDir& scratch, std::vector<std::string> args) {
    return Outcome::Run(TWIRL_SIM_BINARY, scratch.Path() / "output.txt", std::move(args), {});
}

struct FromCase {
    const char* from;
    // An upper bound: a level outside the set fails, but not every one in it has to turn up.
    std::set<int> allowed;  // the levels a player can meet there
};

class SimFromLevelTest : public ::testing::TestWithParam<FromCase> {};

// After 12 wins the loop replays levels 4 to 12 in a shuffled order, so the
// runs of one stored progress meet several loop levels, and never the three
// played once.
TEST_P(SimFromLevelTest, PlaysTheLevelTheGameOffersAfterThatManyWins) {
    Engine::TempDir scratch;
    const Outcome run = Sim(scratch, {"--from-level", GetParam().from, "--runs", "6", "--seed", "3", "--json"});
    ASSERT_TRUE(run.exited) << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = nlohmann::json::parse(run.output);
    int runs = 0;
    for (const auto& level : report["levels"]) {
        EXPECT_EQ(GetParam().allowed.count(level["level"].get<int>()), 1u) << level.dump();
        EXPECT_EQ(level["capped"], 0);
        // Runs may be spread over several entries, say 3, 2 and 1, and must still add up to the 6
        // asked for.
        runs += level["runs"].get<int>();
    }
    EXPECT_EQ(runs, 6);
}

INSTANTIATE_TEST_SUITE_P(Progress, SimFromLevelTest,
                         ::testing::Values(FromCase{"3", {3}}, FromCase{"13", {4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                           FromCase{"40", {4, 5, 6, 7, 8, 9, 10, 11, 12}}));

// The fixed seed makes the outcome repeatable, so this does not fail by chance when six draws
// happen to agree.
TEST(SimFromLevelTest, ALoopProgressMeetsMoreThanOneLevel) {
    Engine::TempDir scratch;
    const Outcome run = Sim(scratch, {"--from-level", "13", "--runs", "6", "--seed", "3", "--json"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(nlohmann::json::parse(run.output)["levels"].size(), 1u) << "the order is drawn per run";
}

TEST(SimFromLevelTest, NoProgressBelowTheFirstLevel) {
    Engine::TempDir scratch;
    for (const char* bad : {"0", "-2", "x"}) {
        const Outcome run = Sim(scratch, {"--from-level", bad});
        EXPECT_EQ(run.status, 2) << bad;
        // The message has to name the flag, not just refuse the run.
        EXPECT_NE(run.output.find("--from-level"), std::string::npos) << run.output;
    }
}

}  // namespace
