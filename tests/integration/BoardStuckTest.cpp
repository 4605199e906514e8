/*
 * Plays a level written to close all its buttons after one turn, and expects the loss to be
 * announced by event, on-screen message and log. The level file is replaced before the rig starts
 * the game on the copy.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

TEST(BoardStuckTest, ABoardThatClosesEveryButtonEndsTheLevelAsLostWithAMessage) {
    AssetsCopy assets;
    assets.WriteLevel("Level1", TwirlTests::kBoxesFallShutLevel);
    GameRig game(assets.Path());
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(4.0);
    // Guards against a loss that comes too early: only the tap below may cause it.
    EXPECT_TRUE(game.Events("LevelFail").empty()) << "an open button is a way to play";

    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("LevelFail", 1, 10.0)) << "the stuck board ends the level";
    EXPECT_EQ(game.Events("PlayerMove").size(), 1u);
    const auto messages = game.Events("InfoTextOpen");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().dump().find("NO MOVES POSSIBLE"), std::string::npos) << messages.front().dump();
    bool logged = false;
    // Trace entries without a log field yield an empty string here and simply do not match.
    for (const auto& line : game.Trace())
        logged = logged || line.value("log", "").find("the level is lost") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
