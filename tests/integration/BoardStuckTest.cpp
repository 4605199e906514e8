#include <string>

#include <gtest/gtest.h>

#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// Level 1 as a 3 x 3 board with a double box in each top corner: only the
// lower button is open. Its turn makes four reds in a chain from (0,0) to
// (2,1); they explode, each box takes one hit and survives, and the box of
// column 0 falls next to the lower button. Both buttons are closed then,
// and nothing on the board can be tapped.
constexpr const char* kBoxesFallShut = R"({
  "LineMaxCount": 3, "ColumnMaxCount": 3, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 5, "ColorCount": 7, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 20 } ],
  "BoardStartInfo": [ "RRY", "RBT", "DRD" ]
})";

TEST(BoardStuckTest, ABoardThatClosesEveryButtonEndsTheLevelAsLostWithAMessage) {
    AssetsCopy assets;
    assets.WriteLevel("Level1", kBoxesFallShut);
    GameRig game(assets.Path());
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(4.0);
    EXPECT_TRUE(game.Events("LevelFail").empty()) << "an open button is a way to play";

    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("LevelFail", 1, 10.0)) << "the stuck board ends the level";
    EXPECT_EQ(game.Events("PlayerMove").size(), 1u);
    const auto messages = game.Events("InfoTextOpen");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().dump().find("NO MOVES POSSIBLE"), std::string::npos) << messages.front().dump();
    bool logged = false;
    for (const auto& line : game.Trace())
        logged = logged || line.value("log", "").find("the level is lost") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
