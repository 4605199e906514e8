/*
 * Runs the simulator as a separate process and judges it by its exit status and printed text. The
 * tests go through Sim, which captures a run's output, and then either parse it as JSON or search
 * it for expected words. Status 0 means the run was done, and 2 that the arguments were refused
 * with the usage text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace {

using Outcome = TwirlTests::TwirlProcess;

class SimBinaryTest : public ::testing::Test {
protected:
    // The simulator needs no display, sound card or data folder.
    Outcome Sim(std::vector<std::string> args) {
        // The same output file is named for each run of a test, so earlier results are compared
        // through the Outcome objects, not by reading the file again.
        return Outcome::Run(TWIRL_SIM_BINARY, scratch.Path() / "output.txt", std::move(args), {});
    }

    // GoogleTest builds a new fixture for each test, so tests do not share this folder.
    Engine::TempDir scratch;
};

TEST_F(SimBinaryTest, TheSameSeedPrintsTheSameJsonAndAnotherSeedPlaysOtherGames) {
    const std::vector<std::string> args{"--levels", "2", "--runs", "2", "--seed", "7", "--json"};
    const Outcome first = Sim(args);
    ASSERT_TRUE(first.exited) << first.output;
    ASSERT_EQ(first.status, 0) << first.output;
    const Outcome second = Sim(args);
    EXPECT_EQ(second.status, 0);
    // Compared as raw text, so even a change in key order or number format fails.
    EXPECT_EQ(second.output, first.output);

    const nlohmann::json report = nlohmann::json::parse(first.output);
    EXPECT_EQ(report["strategy"], "greedy");
    EXPECT_EQ(report["seed"], 7);
    ASSERT_EQ(report["levels"].size(), 1u);
    const nlohmann::json& level = report["levels"][0];
    EXPECT_EQ(level["level"], 2);
    EXPECT_EQ(level["runs"], 2);
    EXPECT_EQ(level["capped"], 0);
    EXPECT_GE(level["winRate"].get<double>(), 0.0);
    EXPECT_LE(level["winRate"].get<double>(), 1.0);
    EXPECT_GE(level["moves"].get<double>(), 1.0);
    EXPECT_GT(level["seconds"].get<double>(), 0.0);
    // Wall time varies from run to run and would break the comparison above.
    EXPECT_EQ(first.output.find("wall"), std::string::npos);

    const Outcome other = Sim({"--levels", "2", "--runs", "2", "--seed", "8", "--json"});
    ASSERT_EQ(other.status, 0) << other.output;
    // Just the levels are compared: the reports also carry their seeds, 7 and 8, and would differ
    // even if the games were the same.
    EXPECT_NE(nlohmann::json::parse(other.output)["levels"], report["levels"]);
}

TEST_F(SimBinaryTest, TheTableNamesTheStrategyAndEachLevelWithTheWallTime) {
    const Outcome run = Sim({"--levels", "2-3", "--runs", "1", "--strategy", "random"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("strategy random"), std::string::npos) << run.output;
    // The line break and padding tie the match to the start of a row, so a 2 elsewhere in the
    // table does not count.
    EXPECT_NE(run.output.find("\n    2 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n    3 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("wall time"), std::string::npos) << run.output;
}

TEST_F(SimBinaryTest, ABadFlagPrintsTheUsageAndExitsWithTwo) {
    // An unknown flag, values that are zero, negative or not a number, a reversed range, levels
    // outside 1 to 12, an unknown strategy and a flag without its value.
    const std::vector<std::vector<std::string>> cases{
        {"--bogus"},          {"--runs", "0"},         {"--runs", "many"}, {"--levels", "3-1"},
        {"--levels", "0"},    {"--levels", "13"},      {"--strategy", "smart"}, {"--seed"},
        {"--seed", "-1"}};
    for (const auto& args : cases) {
        const Outcome run = Sim(args);
        ASSERT_TRUE(run.exited) << args[0];
        EXPECT_EQ(run.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(run.output.find("usage: twirl-sim"), std::string::npos) << run.output;
    }
}

}  // namespace
