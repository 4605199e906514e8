/*
 * Checks how many stars a win earns, that the win panel lights that many and that the store keeps
 * them. The first test plays inside this process and reads the panel and the store live; the
 * second runs the game binary twice on one data directory and reads the database left behind. Both
 * use the one-turn level with star thresholds spliced into its JSON.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Image.h"
#include "rules/LevelStars.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/TwirlProcess.h"
#include "ui/panels/WinStars.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;
using TwirlTests::TwirlProcess;

// The one-turn level with star thresholds of its own; the win comes with
// 4 of its 5 moves left.
std::string OneTurnLevel(const std::string& stars) {
    std::string json = TwirlTests::kOneTurnWinLevel;
    // The new key goes in before the last closing brace, which makes it the final member of the
    // outermost object. An empty argument leaves the level without the key.
    if (!stars.empty()) json.insert(json.rfind('}'), ", \"StarMovesLeft\": " + stars);
    return json;
}

// From the main menu through the one winning turn to the win panel, with
// its stars lit.
void WinLevelOne(GameRig& game) {
    // The ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(1.2);
    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 30.0));
    game.RunFor(3.0);
}

// Counts by the colour each image really has, so the check doesn't lean on the number the row
// reports in Lit().
int LitStars(const WinStars& row) {
    int lit = 0;
    for (const Engine::UI::Image* star : row.Stars) lit += star->color() == row.litColor ? 1 : 0;
    return lit;
}

// The thresholds are JSON text that goes into the level unchanged.
struct StarsCase {
    const char* thresholds;
    int stars;
};

TEST(WinStarsTest, TheWinPanelLightsTheStarsOfTheMovesLeftAndTheStoreKeepsThem) {
    // With 4 moves left, [2, 4] gives all three stars, so reaching a threshold exactly is enough.
    // [3, 5] reaches only the first and gives two; [5, 5] reaches neither, and the win alone gives
    // one.
    const std::vector<StarsCase> cases{{"", 3}, {"[2, 4]", 3}, {"[3, 5]", 2}, {"[5, 5]", 1}};
    for (const StarsCase& c : cases) {
        SCOPED_TRACE(c.thresholds);
        AssetsCopy assets;
        assets.WriteLevel("Level1", OneTurnLevel(c.thresholds));
        GameRig game(assets.Path());
        WinLevelOne(game);
        const std::vector<WinStars*> rows = Engine::FindObjectsOfType<WinStars>(true);
        ASSERT_EQ(rows.size(), 1u);
        const WinStars& row = *rows.front();
        EXPECT_TRUE(row.gameObject().activeInHierarchy()) << "the win panel shows";
        ASSERT_EQ(row.Stars.size(), 3u);
        EXPECT_EQ(row.Lit(), c.stars);
        EXPECT_EQ(LitStars(row), c.stars);
        EXPECT_EQ(game.harness().store().GetInt("Stars.Level1", 0), c.stars);
    }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The level button, the card's play button and the one winning turn.
constexpr const char* kWinScript = R"({"time": 2.5, "action": "Click", "name": "LevelButton"}
{"time": 3.5, "action": "Click", "name": "PlayButton"}
{"time": 8.0, "action": "TapRotateButton", "index": 0}
)";

TEST(WinStarsTest, TheBestStarsOfEachLevelOutliveARestartOfTheGame) {
    Engine::TempDir scratch;
    AssetsCopy assets;
    assets.WriteLevel("Level1", OneTurnLevel(""));
    assets.WriteLevel("Level2", OneTurnLevel("[5, 5]"));
    const fs::path script = scratch.Path() / "win.jsonl";
    std::ofstream(script) << kWinScript;
    // Both runs get this same directory, which is how the second one finds the level the first one
    // reached.
    const fs::path data = scratch.Path() / "data";
    // The first run wins level 1, the second, a new start of the game, level 2.
    for (int run = 0; run < 2; ++run) {
        const TwirlProcess played = TwirlProcess::Run(
            TWIRL_BINARY, scratch.Path() / "output.txt",
            {"--headless", "--seed", "1", "--assets", assets.Path().string(), "--script", script.string(),
             "--data-dir", data.string(), "--until-event", "LevelSuccess", "--seconds", "30"},
            {"HOME=" + (scratch.Path() / "home").string()});
        ASSERT_TRUE(played.exited) << played.output;
        ASSERT_EQ(played.status, 0) << played.output;
    }
    std::string error;
    // Opened only after both processes have ended, so these values come from disk.
    const auto store = Engine::SqliteStore::Open(data / "store.sqlite3", &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("Level", 0), 2);
    // The two levels earn different counts, 3 and 1, so stars stored under the wrong level would
    // show.
    EXPECT_EQ(store->GetInt("Stars.Level1", 0), 3);
    EXPECT_EQ(store->GetInt("Stars.Level2", 0), 1);
}

}  // namespace
