#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"
#include "ui/panels/FailPanel.h"
#include "ui/panels/WinPanel.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// Button 0 makes the four reds the task asks for; two turns of button 7 make
// no group at all, so they use up both moves and lose.
constexpr int kWinningButton = 0;
constexpr int kIdleButton = 7;

int LevelLoadsOfType(const GameRig& game, const std::string& type) {
    int count = 0;
    for (const auto& line : game.Events("LevelLoaded")) count += line["args"]["LoadSceneType"] == type ? 1 : 0;
    return count;
}

bool SceneLoaded(const GameRig& game, const std::string& scene) {
    for (const std::string& name : game.Scenes())
        if (name == scene) return true;
    return false;
}

// The card's level text, or empty when the panel is not shown.
template <class Panel>
std::string PanelLevelText(const char* name) {
    Engine::GameObject* object = Engine::FindGameObject(name);
    if (!object) return {};
    const Panel* panel = object->GetComponent<Panel>();
    return panel && panel->levelText ? panel->levelText->text() : std::string{};
}

class ScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.WriteLevel("Level1", R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 2, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})");
    }

    AssetsCopy assets;
};

TEST_F(ScreenFlowTest, PlayLoseRestartThenWinAndNextBackToTheMainMenu) {
    GameRig game(assets.Path());
    Engine::PlayerStore& store = game.harness().store();

    // Main menu, play.
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);  // the loader scene goes, the loading screen fades
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    EXPECT_TRUE(SceneLoaded(game, "Level1"));
    EXPECT_EQ(Engine::FindGameObject("FailPanel"), nullptr);

    // Lose: both moves make nothing.
    game.RunFor(1.1);  // the level start releases the buttons after 1 s
    ASSERT_TRUE(game.Click("FirstGoalInfo"));  // the goal card over the board takes the first tap
    game.Step();
    ASSERT_TRUE(game.TapRotateButton(kIdleButton));
    game.RunFor(1.0);
    EXPECT_TRUE(game.Events("LevelFail").empty());
    ASSERT_TRUE(game.TapRotateButton(kIdleButton));
    ASSERT_TRUE(game.RunUntilEvent("LevelFail", 1, 2.0));
    EXPECT_EQ(game.Events("PlayerMove").size(), 2u);
    EXPECT_TRUE(game.Events("WinGameAndRewardedStart").empty());

    // The fail panel, after its delay, names the level and pays 50 coins.
    game.RunFor(1.5);
    EXPECT_EQ(PanelLevelText<Zu::Managers::Menu::FailPanel>("FailPanel"), "Level 1");
    const auto earned = game.Events("CurrencyEarned");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]["args"]["currencyId"], 0);
    EXPECT_EQ(earned[0]["args"]["changeAmount"], 50);
    EXPECT_EQ(store.GetInt("Currency0"), 50);
    EXPECT_FALSE(store.HasKey("Level"));

    // Restart: the same level loads and starts again with a fresh board.
    ASSERT_TRUE(game.Click("RestartButton"));
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 2, 10.0));
    EXPECT_EQ(LevelLoadsOfType(game, "LevelScene"), 2);
    EXPECT_EQ(LevelLoadsOfType(game, "MainMenuScene"), 1);
    EXPECT_TRUE(SceneLoaded(game, "Level1"));
    EXPECT_EQ(game.Events("LevelStart").back()["args"]["value"], 0);
    game.RunFor(0.5);  // the fail panel has faded out by now
    EXPECT_EQ(Engine::FindGameObject("FailPanel"), nullptr);

    // Win in one move: the win panel, after its delay, shows the level and pays 30.
    game.RunFor(1.1);
    ASSERT_TRUE(game.TapRotateButton(kWinningButton));
    ASSERT_TRUE(game.RunUntilEvent("WinGameAndRewardedStart", 1, 5.0));
    EXPECT_EQ(game.Events("LevelFail").size(), 1u);  // only the first run's
    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 20.0));
    EXPECT_EQ(store.GetInt("Level"), 1);
    game.RunFor(2.0);
    EXPECT_EQ(PanelLevelText<Zu::Managers::Menu::WinPanel>("WinPanel"), "Level 1");
    const auto afterWin = game.Events("CurrencyEarned");
    ASSERT_GE(afterWin.size(), 2u);
    EXPECT_EQ(afterWin.back()["args"]["changeAmount"], 30);  // the panel's, after the reward coins
    int paid = 0;
    for (const auto& line : afterWin) paid += line["args"]["changeAmount"].get<int>();
    EXPECT_EQ(store.GetInt("Currency0"), paid);

    // Next: back to the main menu.
    ASSERT_TRUE(game.Click("NextButton"));
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded", 4, 10.0));
    EXPECT_EQ(LevelLoadsOfType(game, "MainMenuScene"), 2);
    EXPECT_EQ(game.Events("LevelFinish").size(), 1u);
    EXPECT_TRUE(SceneLoaded(game, "MainMenuScene"));
    EXPECT_FALSE(SceneLoaded(game, "Level1"));
    game.RunFor(1.2);
    EXPECT_EQ(Engine::FindGameObject("WinPanel"), nullptr);
    EXPECT_NE(Engine::FindGameObject("LevelButton"), nullptr);
}

}  // namespace
