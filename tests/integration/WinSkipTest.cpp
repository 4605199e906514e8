/*
 * Plays one level to its win twice, once left alone and once with a tap early in the win sequence,
 * and compares what the two runs paid, showed and took. Each run drives a whole game through
 * GameRig and boils its event trace down to a WinRun, so the test itself only compares two small
 * structs. Length is measured in frames from the trace.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// The one-turn level with 19 moves left at the win: four conversions, and
// bombs and rockets to blow up.
std::string ManyMovesLeft() {
    std::string json = TwirlTests::kOneTurnWinLevel;
    // The 14 is the length of the text searched for, so exactly the old setting is replaced. If
    // the level's text no longer held it, find would return npos and replace would throw.
    json.replace(json.find("\"MoveCount\": 5"), 14, "\"MoveCount\": 20");
    return json;
}

struct WinRun {
    int coins = 0;
    int explosions = 0;
    std::vector<int> movesShown;  // the win sequence's count-down
    int frames = 0;               // from the win to LevelSuccess
    float timeScaleAfter = 0.0f;
};

int Frame(const nlohmann::json& line) { return line["frame"].get<int>(); }

// Wins the level; with `tap`, taps the screen 0.3 s into the win sequence.
WinRun Win(bool tap) {
    AssetsCopy assets;
    assets.WriteLevel("Level1", ManyMovesLeft());
    GameRig game(assets.Path());
    EXPECT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    EXPECT_TRUE(game.PlayFromMainMenu());
    EXPECT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(1.2);
    EXPECT_TRUE(game.TapRotateButton(0));
    EXPECT_TRUE(game.RunUntilEvent("WinGameAndRewardedStart", 1, 10.0));
    // Explosions and move counts traced before this point belong to the turn and are skipped
    // below; coins are summed over the whole trace.
    const std::size_t before = game.Trace().size();
    game.RunFor(0.3);
    if (tap) {
        game.harness().world().input().QueuePointerDown({540.0f, 900.0f});
        game.harness().world().input().QueuePointerUp({540.0f, 900.0f});
    }
    EXPECT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 60.0));
    game.RunFor(4.0);  // the win panel and its coins
    WinRun run;
    // Read only after the panel's four seconds, so a speed-up that outlived the sequence would
    // show here.
    run.timeScaleAfter = game.harness().world().clock().timeScale;
    const auto& trace = game.Trace();
    int winFrame = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const nlohmann::json& line = trace[i];
        const std::string event = line.value("event", "");
        if (event == "WinGameAndRewardedStart") winFrame = Frame(line);
        if (event == "LevelSuccess") run.frames = Frame(line) - winFrame;
        if (event == "CurrencyEarned" && line["args"]["currencyId"] == 0)
            run.coins += line["args"]["changeAmount"].get<int>();
        if (i < before) continue;
        if (event == "ExplosionNode") ++run.explosions;
        if (event == "SetMoveInfo") run.movesShown.push_back(line["args"]["value"].get<int>());
    }
    return run;
}

TEST(WinSkipTest, ATapDuringTheWinSequencePlaysItSeveralTimesFasterAndPaysExactlyTheSame) {
    const WinRun full = Win(false);
    const WinRun skipped = Win(true);
    // 19 moves go down in steps of five, 14, 9, 4, and the last step takes the remaining four.
    EXPECT_EQ(full.movesShown, (std::vector<int>{14, 9, 4, 0}));
    EXPECT_EQ(skipped.movesShown, full.movesShown) << "the same conversions";
    EXPECT_GT(full.explosions, 4);
    EXPECT_EQ(skipped.explosions, full.explosions) << "the same explosions";
    EXPECT_GT(full.coins, 30) << "the sequence's coins and the win panel's";
    EXPECT_EQ(skipped.coins, full.coins) << "the same pay";
    // Less than half: a full run of 600 frames allows at most 299 for the skipped one.
    EXPECT_LT(skipped.frames * 2, full.frames) << "skipped: " << skipped.frames << " frames, full: " << full.frames;
    EXPECT_EQ(skipped.timeScaleAfter, 1.0f) << "the time runs at its own pace again";
    EXPECT_EQ(full.timeScaleAfter, 1.0f);
}

}  // namespace
