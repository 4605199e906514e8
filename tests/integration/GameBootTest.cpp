#include <string>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "board/Board.h"
#include "board/Node.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::GameRig;

int CountLevelLoaded(const GameRig& game, const std::string& type) {
    int count = 0;
    for (const auto& line : game.Events("LevelLoaded")) count += line["args"]["LoadSceneType"] == type ? 1 : 0;
    return count;
}

bool BoardIsFull(const Board& board) {
    for (const auto& row : board.BoardNodes)
        for (const Node* node : row)
            if (node->EmptyNode) return false;
    return true;
}

bool Loaded(const GameRig& game, const std::string& scene) {
    for (const std::string& name : game.Scenes())
        if (name == scene) return true;
    return false;
}

// From the main menu to a started level 1 (index 0), the way a player gets there.
void PlayFirstLevel(GameRig& game) {
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);  // the loader scene goes, the loading screen fades
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
}

TEST(GameBootTest, TheManagerSceneBootsToTheMainMenuOnAnEmptyStore) {
    GameRig game;
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    EXPECT_TRUE(game.harness().log().HasLine("Create level List"));
    EXPECT_EQ(game.harness().store().GetString("LevelList"), "{\"levels\":[0,1,2,3,4,5,6,7,8,9,10,11]}");
    EXPECT_EQ(CountLevelLoaded(game, "MainMenuScene"), 1);
    EXPECT_TRUE(Loaded(game, "ManagerScene"));
    EXPECT_TRUE(Loaded(game, "MainMenuScene"));
    game.RunFor(1.5);
    EXPECT_FALSE(Loaded(game, "LevelLoaderScene"));
    EXPECT_EQ(game.Events("LoadSceneFinish").size(), 1u);
}

TEST(GameBootTest, PlayLoadsTheFirstLevelWhoseBoardFillsAndStarts) {
    GameRig game;
    PlayFirstLevel(game);
    EXPECT_EQ(game.Events("PlayButtonClick").size(), 1u);
    ASSERT_EQ(game.Events("LoadSceneStart").size(), 1u);
    EXPECT_EQ(game.Events("LoadSceneStart")[0]["args"]["value"], false);
    EXPECT_EQ(CountLevelLoaded(game, "LevelScene"), 1);
    EXPECT_TRUE(Loaded(game, "Level1"));
    EXPECT_FALSE(Loaded(game, "MainMenuScene"));
    const Board* board = game.CurrentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->LineMaxCount, 5);
    EXPECT_EQ(board->ColumnMaxCount, 5);
    EXPECT_TRUE(BoardIsFull(*board));
    // LevelStart follows the level's load, carrying the stored level.
    const auto loaded = game.Events("LevelLoaded").back();
    const auto start = game.Events("LevelStart").front();
    EXPECT_GT(start["frame"].get<int>(), loaded["frame"].get<int>());
    EXPECT_EQ(start["args"]["value"], 0);
}

TEST(GameBootTest, ARestartReloadsTheSameLevel) {
    GameRig game;
    PlayFirstLevel(game);
    game.RunFor(1.0);
    // What the restart buttons of the panels call.
    Zu::Managers::MainManager::Instance()->SceneLoadCheck()->LevelRestart();
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 2, 10.0));
    EXPECT_EQ(game.Events("LevelRestart").size(), 2u);  // play, then the restart
    EXPECT_EQ(CountLevelLoaded(game, "LevelScene"), 2);
    EXPECT_TRUE(Loaded(game, "Level1"));
    EXPECT_EQ(game.Events("LevelStart").back()["args"]["value"], 0);
    ASSERT_NE(game.CurrentBoard(), nullptr);
    EXPECT_TRUE(BoardIsFull(*game.CurrentBoard()));
    EXPECT_FALSE(game.harness().store().HasKey("Level"));  // nothing won yet
}

// The game's assets with level 1 replaced by one that a single turn of the
// first rotate button wins: it makes the four reds the task asks for.
class WonLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.WriteLevel("Level1", TwirlTests::kOneTurnWinLevel);
    }

    TwirlTests::AssetsCopy assets;
};

TEST_F(WonLevelTest, AWinAdvancesTheStoredLevelAndTheNextButtonLeadsToTheMainMenu) {
    GameRig game(assets.Path());
    PlayFirstLevel(game);
    game.RunFor(1.1);  // the level start releases the buttons after 1 s
    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("WinGameAndRewardedStart", 1, 5.0));
    EXPECT_EQ(game.Events("PlayerMove").size(), 1u);
    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 20.0));
    EXPECT_EQ(game.harness().store().GetInt("Level"), 1);
    EXPECT_TRUE(game.harness().log().HasLine("Success"));
    // The win panel shows after the authored delay; its button goes on.
    game.RunFor(2.0);
    ASSERT_TRUE(game.Click("NextButton"));
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded", 3, 10.0));
    EXPECT_EQ(CountLevelLoaded(game, "MainMenuScene"), 2);
    EXPECT_EQ(game.Events("SetNextLoadSceneMainMenu").size(), 1u);
    ASSERT_EQ(game.Events("LevelFinish").size(), 1u);
    EXPECT_TRUE(Loaded(game, "MainMenuScene"));
    EXPECT_FALSE(Loaded(game, "Level1"));
    // Play again: the stored level is now the second one.
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 2, 10.0));
    EXPECT_TRUE(Loaded(game, "Level2"));
    EXPECT_EQ(game.Events("LevelStart").back()["args"]["value"], 1);
}

}  // namespace
