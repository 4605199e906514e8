#include <string>

#include <gtest/gtest.h>

#include "devtools/AutoPlayer.h"
#include "engine/store/PlayerStore.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// Level 1 on a designed board: one turn makes the four reds the task asks for.
constexpr const char* kWinnableLevel = R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 2, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})";
// The same board with a task no three moves can finish.
constexpr const char* kLosingLevel = R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 3, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 999 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})";

class AutoPlayerTest : public ::testing::Test {
protected:
    void UseLevel1(const char* level) {
        assets.WriteLevel("Level1", level);
    }

    // Frames with the player acting before each, until the event has been
    // raised `count` times; false if not within maxSeconds.
    static bool PlayUntil(GameRig& game, AutoPlayer& player, const std::string& event, int count, double maxSeconds) {
        for (double t = 0.0; t < maxSeconds; t += 1.0 / 60.0) {
            if (static_cast<int>(game.Events(event).size()) >= count) return true;
            player.Update(game.harness().world());
            game.Step();
        }
        return false;
    }

    static AutoPlayer Greedy(AutoPlayer::LevelEnd end = AutoPlayer::LevelEnd::PlayOn) {
        return AutoPlayer(AutoPlayStrategy::Make("greedy", 1), end);
    }

    AssetsCopy assets;
};

TEST_F(AutoPlayerTest, GoesThroughTheMenusWinsTheLevelAndPlaysTheNextOne) {
    UseLevel1(kWinnableLevel);
    GameRig game(assets.Path());
    AutoPlayer player = Greedy();

    ASSERT_TRUE(PlayUntil(game, player, "LevelSuccess", 1, 60.0));
    EXPECT_EQ(game.Events("PlayButtonClick").size(), 1u);  // the level card's play
    EXPECT_EQ(game.Events("PlayerMove").size(), 1u);
    EXPECT_EQ(player.Taps(), 1);
    EXPECT_EQ(game.harness().store().GetInt("Level"), 1);

    // The win panel's next, the main menu again, and level 2.
    ASSERT_TRUE(PlayUntil(game, player, "LevelStart", 2, 60.0));
    EXPECT_EQ(game.Events("LevelFinish").size(), 1u);
    EXPECT_EQ(game.Events("PlayButtonClick").size(), 2u);
    EXPECT_EQ(game.Events("LevelStart").back()["args"]["value"], 1);
    EXPECT_TRUE(game.Events("LevelFail").empty());
}

TEST_F(AutoPlayerTest, WaitsForEachMovesCheckAndRestartsALostLevel) {
    UseLevel1(kLosingLevel);
    GameRig game(assets.Path());
    AutoPlayer player = Greedy();

    ASSERT_TRUE(PlayUntil(game, player, "LevelStart", 2, 90.0));
    EXPECT_EQ(game.Events("LevelFail").size(), 1u);
    // Play from the menu and the fail panel's restart both reload the level.
    EXPECT_EQ(game.Events("LevelRestart").size(), 2u);
    EXPECT_EQ(game.Events("PlayButtonClick").size(), 1u);
    EXPECT_EQ(game.Events("LevelStart").back()["args"]["value"], 0);
    EXPECT_FALSE(game.harness().store().HasKey("Level"));

    // Between two moves the board always ran the check of the first one.
    int moves = 0;
    bool checkedSinceMove = true;
    for (const auto& line : game.Trace()) {
        const std::string event = line.value("event", "");
        if (event == "CheckMatch") checkedSinceMove = true;
        if (event != "PlayerMove") continue;
        EXPECT_TRUE(checkedSinceMove) << "move " << moves + 1 << " at " << line["time"];
        checkedSinceMove = false;
        ++moves;
    }
    EXPECT_EQ(moves, 3);
}

TEST_F(AutoPlayerTest, WithStopItLeavesTheFailPanelStanding) {
    UseLevel1(kLosingLevel);
    GameRig game(assets.Path());
    AutoPlayer player = Greedy(AutoPlayer::LevelEnd::Stop);

    ASSERT_TRUE(PlayUntil(game, player, "LevelFail", 1, 60.0));
    bool reported = false;
    for (double t = 0.0; t < 5.0; t += 1.0 / 60.0) {
        player.Update(game.harness().world());
        reported = reported || player.AtLevelEnd();
        game.Step();
    }
    EXPECT_TRUE(reported);
    EXPECT_TRUE(player.AtLevelEnd());
    EXPECT_EQ(game.Events("LevelRestart").size(), 1u);  // the menu's play only
    EXPECT_EQ(game.Events("LevelStart").size(), 1u);
    EXPECT_EQ(player.Taps(), 3);
}

}  // namespace
