/*
 * Checks that the ways of spreading or repeating simulator work leave its numbers unchanged.
 * Reports from several threads and from merged shards must match a plain run byte for byte, and
 * the tuner's move count is tested again by plain runs at that count. The runs of a test follow
 * one another and share one output file, so shard reports are saved under their own names before
 * they are merged. The last two tests cover writing the tuned count to a level file and refusing
 * flags that clash.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/AssetsCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"

namespace {

using Outcome = TwirlTests::TwirlProcess;

// twirl-sim on worker threads, in shards, and tuning move counts.
class SimScaleTest : public ::testing::Test {
protected:
    Outcome Sim(std::vector<std::string> args) {
        return Outcome::Run(TWIRL_SIM_BINARY, scratch.Path() / "output.txt", std::move(args), {});
    }
    // A successful run prints to stdout only, so its output is the file another run reads.
    std::string SimToFile(std::vector<std::string> args, const std::string& name) {
        const Outcome run = Sim(std::move(args));
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(run.status, 0) << run.output;
        const std::filesystem::path file = scratch.Path() / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // another run reads it.
        std::ofstream(file, std::ios::binary) << run.output;
        return file.string();
    }
    // Binary mode keeps line endings as they are, so comparisons are byte for byte. A file that
    // cannot be opened reads as empty.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Engine::TempDir scratch;
};

TEST_F(SimScaleTest, AnyNumberOfThreadsPrintsTheReportOfOneThread) {
    const std::vector<std::string> args{"--levels", "2-3", "--runs", "5", "--seed", "11", "--json"};
    std::vector<std::string> one = args;
    one.insert(one.end(), {"--threads", "1"});
    const Outcome single = Sim(one);
    ASSERT_EQ(single.status, 0) << single.output;
    // Two levels of 5 runs make 10, which 3 and 8 do not divide evenly, so uneven shares are
    // covered too.
    for (const char* threads : {"2", "3", "8"}) {
        std::vector<std::string> many = args;
        many.insert(many.end(), {"--threads", threads});
        const Outcome run = Sim(many);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, single.output) << threads << " threads";
    }
}

TEST_F(SimScaleTest, ShardsOfRunsMergeIntoTheReportOfOneMachine) {
    const Outcome whole = Sim({"--levels", "2-3", "--runs", "4", "--seed", "5", "--json"});
    ASSERT_EQ(whole.status, 0) << whole.output;
    // Level 2 in two shards of two runs, level 3 in one, and the last shard twice (a rerun).
    const std::string a = SimToFile({"--levels", "2", "--runs", "2", "--seed", "5", "--shard"}, "a.json");
    // Runs count from 0: the first shard holds runs 0 and 1 of level 2, this one runs 2 and 3.
    const std::string b = SimToFile({"--levels", "2", "--first-run", "2", "--runs", "2", "--seed", "5", "--shard"}, "b.json");
    const std::string c = SimToFile({"--levels", "3", "--runs", "4", "--seed", "5", "--shard"}, "c.json");
    // Given out of order and with one shard twice, so the merge has to sort the levels and count
    // repeated runs once: level 2 keeps 4 runs, not 6.
    const Outcome merged = Sim({"--merge", c, "--merge", b, "--merge", a, "--merge", b, "--json"});
    ASSERT_EQ(merged.status, 0) << merged.output;
    EXPECT_EQ(merged.output, whole.output);

    // Without the second shard level 2 has just runs 0 and 1, and the merge must refuse instead of
    // reporting uneven levels.
    const Outcome missing = Sim({"--merge", a, "--merge", c, "--json"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("other numbers of runs: level 2 has 2, level 3 has 4"), std::string::npos) << missing.output;
}

TEST_F(SimScaleTest, TheTunersMoveCountIsConfirmedByAPlainRunAtThatCount) {
    const std::vector<std::string> common{"--levels", "2", "--runs", "8", "--seed", "3"};
    std::vector<std::string> tune = common;
    tune.insert(tune.end(), {"--tune-moves", "0.5"});
    const Outcome tuned = Sim(tune);
    ASSERT_EQ(tuned.status, 0) << tuned.output;
    // "    2     M    W/8  ..."
    const std::size_t row = tuned.output.find("\n    2 ");
    ASSERT_NE(row, std::string::npos) << tuned.output;
    // The match starts at the line break, so row + 6 is just past the level number. In a row "
    // 2    14    5/8" the seven characters from there hold 14, and stoi skips the leading blanks
    // and stops at the next one.
    const int moves = std::stoi(tuned.output.substr(row + 6, 7));
    // At least 2, so that the check at one move fewer still asks for a valid count.
    ASSERT_GE(moves, 2) << tuned.output;
    ASSERT_EQ(tuned.output.find("not reached"), std::string::npos) << tuned.output;

    // Replays the tuner's level, runs and seed with a fixed move count, so the count is the only
    // thing that differs between calls.
    auto winsWith = [&](int count) {
        std::vector<std::string> check = common;
        check.insert(check.end(), {"--moves", std::to_string(count), "--json"});
        const Outcome run = Sim(check);
        EXPECT_EQ(run.status, 0) << run.output;
        return nlohmann::json::parse(run.output)["levels"][0]["wins"].get<int>();
    };
    // Half of 8 runs is 4 wins: reached at the tuned count and missed with one move fewer, so no
    // smaller step down would do.
    EXPECT_GE(winsWith(moves), 4) << tuned.output;
    EXPECT_LT(winsWith(moves - 1), 4) << tuned.output;
    EXPECT_NE(tuned.output.find(std::to_string(winsWith(moves)) + "/8"), std::string::npos) << tuned.output;
}

TEST_F(SimScaleTest, TheTunerWritesItsAnswerIntoTheLevelFileOnlyWhenAsked) {
    TwirlTests::AssetsCopy assets;
    const std::filesystem::path file = assets.Path() / "levels" / "Level2.json";
    const std::string before = Read(file);
    // The assets flag points at the copy, so --write changes that and not the shipped level.
    const std::vector<std::string> common{"--levels", "2", "--runs", "4", "--seed", "3", "--tune-moves", "0.5",
                                          "--assets", assets.Path().string()};
    ASSERT_EQ(Sim(common).status, 0);
    EXPECT_EQ(Read(file), before);

    std::vector<std::string> write = common;
    write.push_back("--write");
    const Outcome wrote = Sim(write);
    ASSERT_EQ(wrote.status, 0) << wrote.output;
    EXPECT_NE(wrote.output.find("wrote "), std::string::npos) << wrote.output;
    const std::string after = Read(file);
    const std::size_t row = wrote.output.find("\n    2 ");
    ASSERT_NE(row, std::string::npos) << wrote.output;
    const int moves = std::stoi(wrote.output.substr(row + 6, 7));
    // The comma and line break end the number, so a 1 cannot match the start of 14.
    EXPECT_NE(after.find("\"MoveCount\": " + std::to_string(moves) + ",\n"), std::string::npos) << after;
    // Nothing else of the file changes.
    std::string expected = before;
    const std::size_t at = expected.find("\"MoveCount\": ");
    // Replaces the key and its number up to the comma, which stays: with 14 tuned, "MoveCount":
    // 20, becomes "MoveCount": 14, and the rest is untouched.
    expected.replace(at, expected.find(',', at) - at, "\"MoveCount\": " + std::to_string(moves));
    EXPECT_EQ(after, expected);
}

TEST_F(SimScaleTest, FlagsThatDoNotGoTogetherAreRefused) {
    // Some cases are bad values on their own; others pair flags that are refused together, such as
    // tuning the move count while also fixing it.
    const std::vector<std::vector<std::string>> cases{
        {"--write"}, {"--tune-moves", "0"}, {"--tune-moves", "1.5"}, {"--tune-moves", "x"},
        {"--tune-moves", "0.5", "--moves", "10"}, {"--shard", "--merge", "x"}, {"--threads", "0"},
        {"--moves", "1000"}, {"--first-run", "-1"}, {"--merge"}, {"--from-level", "3", "--shard"}};
    for (const auto& args : cases) {
        const Outcome run = Sim(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.output.find("usage: twirl-sim"), std::string::npos) << run.output;
    }
}

}  // namespace
