#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/SqliteStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"
#include "ui/panels/WinPanel.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;
using TwirlTests::TwirlProcess;

// The committed play script, beside this file.
const fs::path kLevelOneScript = fs::path(__FILE__).parent_path() / "scripts" / "level1.jsonl";

class Trace {
public:
    explicit Trace(const fs::path& path) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    }
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> found;
        for (const Json& line : lines)
            if (line.value("event", "") == name) found.push_back(line);
        return found;
    }
    bool Logged(const std::string& text) const {
        for (const Json& line : lines)
            if (line.value("log", "").find(text) != std::string::npos) return true;
        return false;
    }
    static double TimeOf(const Json& line) { return line["time"].get<double>(); }
    double First(const std::string& name) const {
        const std::vector<Json> found = Events(name);
        return found.empty() ? -1.0 : TimeOf(found.front());
    }

    std::vector<Json> lines;
};

// Every coin paid: the reward sequence's coin particles and the win panel's.
int CoinsPaid(const Trace& trace) {
    int sum = 0;
    for (const Json& paid : trace.Events("CurrencyEarned"))
        if (paid["args"]["currencyId"] == 0) sum += paid["args"]["changeAmount"].get<int>();
    return sum;
}

class EndToEndBinaryTest : public ::testing::Test {
protected:
    Engine::TempDir scratch;
    fs::path data = scratch.Path() / "data";
    fs::path tracePath = scratch.Path() / "trace.jsonl";
};

TEST_F(EndToEndBinaryTest, TheLevelOneScriptWinsThroughTheTutorialCollectsTheCoinsAndReturnsToTheMainMenu) {
    const TwirlProcess run = TwirlProcess::Run(
        TWIRL_BINARY, scratch.Path() / "output.txt",
        {"--headless", "--seed", "1", "--script", kLevelOneScript.string(), "--trace", tracePath.string(),
         "--data-dir", data.string(), "--seconds", "20"},
        {"HOME=" + (scratch.Path() / "home").string()});
    ASSERT_TRUE(run.exited) << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    const Trace trace(tracePath);
    EXPECT_FALSE(trace.Logged("skipped")) << "every scripted tap found its target";

    // Only the tutorial's button is open for the first turn; the second turn
    // needs a button that opens once the first explosion has refilled the board.
    const std::vector<Json> moves = trace.Events("PlayerMove");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_GE(Trace::TimeOf(moves[0]) - trace.First("LevelStart"), 1.0);
    EXPECT_GT(Trace::TimeOf(moves[1]), trace.First("ExplosionNodeStart"));
    EXPECT_TRUE(trace.Events("LevelFail").empty());

    // The win, its reward sequence, then the win panel with its coins and
    // its button, which leaves for the main menu.
    const double win = trace.First("WinGameAndRewardedStart");
    const double success = trace.First("LevelSuccess");
    ASSERT_GT(win, 0.0);
    EXPECT_GT(trace.First("MatchCheckEndManuel"), win);
    EXPECT_GT(success, trace.First("MatchCheckEndManuel"));
    EXPECT_TRUE(trace.Logged("Success"));
    const std::vector<Json> paid = trace.Events("CurrencyEarned");
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.back()["args"]["changeAmount"], Zu::Managers::Menu::WinPanel::kCoinReward) << "the win panel's";
    EXPECT_GT(Trace::TimeOf(paid.back()), success);
    EXPECT_GT(CoinsPaid(trace), Zu::Managers::Menu::WinPanel::kCoinReward) << "and the coin particles'";
    EXPECT_GT(trace.First("SetNextLoadSceneMainMenu"), Trace::TimeOf(paid.back()));
    ASSERT_EQ(trace.Events("LevelFinish").size(), 1u);
    const std::vector<Json> loaded = trace.Events("LevelLoaded");
    ASSERT_EQ(loaded.size(), 3u);  // the main menu, level 1, the main menu
    EXPECT_EQ(loaded.back()["args"]["LoadSceneType"], "MainMenuScene");
    EXPECT_GT(Trace::TimeOf(loaded.back()), trace.First("LevelFinish"));

    // What the game kept: the next level, and exactly the coins it paid.
    ASSERT_TRUE(fs::exists(data / "store.sqlite3"));
    std::string error;
    const auto store = Engine::SqliteStore::Open(data / "store.sqlite3", &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("Level", -1), 1);
    EXPECT_EQ(store->GetInt("Currency0", -1), CoinsPaid(trace));
}

}  // namespace
