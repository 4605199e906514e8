/*
 * Checks that a player can get out of the level card, a running level, the fail panel and the
 * privacy note, and lands where play can go on. The fixture loads a small fixed level into the
 * main menu, and OpenLevelCard and StartLevel take it from there. The tests click by name, let
 * game time pass for the panels to move, then look at what is reachable, which events were logged
 * and what the store holds.
 */
#include <string>

#include <gtest/gtest.h>

#include "devtools/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// Two turns of button 7 make no group: the level is lost.
constexpr int kLosingButton = 7;

// Only the presence of a result counts here; the value itself is dropped.
bool Reachable(const char* name) { return AutoPlayer::Reachable(name).has_value(); }

int MainMenuLoads(const GameRig& game) {
    int count = 0;
    // The comparison adds 1 or 0. The load at start-up is counted too, so one return to the menu
    // makes 2.
    for (const auto& line : game.Events("LevelLoaded")) count += line["args"]["LoadSceneType"] == "MainMenuScene";
    return count;
}

class WayOutTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use game without
    // checking it. The level has to be written before emplace builds the rig on the folder.
    void SetUp() override {
        assets.WriteLevel("Level1", R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 2, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})");
        game.emplace(assets.Path());
        ASSERT_TRUE(game->RunUntilEvent("LevelLoaded"));
        game->RunFor(1.2);
    }

    // An ASSERT that fails in here leaves only this helper; the failure is recorded and the
    // calling test carries on.
    void OpenLevelCard() {
        ASSERT_TRUE(game->Click("LevelButton"));
        game->RunFor(1.0);
        ASSERT_TRUE(Reachable("PlayButton"));
    }

    void StartLevel() {
        ASSERT_TRUE(game->PlayFromMainMenu());
        ASSERT_TRUE(game->RunUntilEvent("LevelStart", 1, 10.0));
        game->RunFor(3.2);  // the goal card has gone
    }

    AssetsCopy assets;
    // Optional because the rig can be built only after the level is written. Declared after
    // assets, it is destroyed first.
    std::optional<GameRig> game;
};

TEST_F(WayOutTest, TheLevelCardClosesByItsButtonAndByATapBesideIt) {
    OpenLevelCard();
    ASSERT_TRUE(game->Click("LevelCardCloseButton"));
    game->RunFor(0.6);
    EXPECT_FALSE(Reachable("PlayButton"));
    EXPECT_TRUE(Reachable("LevelButton"));

    // Opening the card again also shows that closing it by the button left the menu usable.
    OpenLevelCard();
    Engine::World& world = game->harness().world();
    // Down and up at the same pixel make a tap, sent through the input queue because there is no
    // button here to click by name.
    world.input().QueuePointerDown({20.0f, 20.0f});  // the screen's corner, far from the card
    world.input().QueuePointerUp({20.0f, 20.0f});
    game->RunFor(0.6);
    EXPECT_FALSE(Reachable("PlayButton"));
    EXPECT_TRUE(Reachable("LevelButton"));
    EXPECT_TRUE(game->Events("LoadSceneStart").empty()) << "closing the card starts no level";
}

TEST_F(WayOutTest, SettingsMainMenuLeavesTheLevelAndPaysNothing) {
    StartLevel();
    Engine::PlayerStore& store = game->harness().store();
    const int coins = store.GetInt("Currency0", 0);
    ASSERT_TRUE(game->Click("SettingsButton"));
    game->RunFor(0.6);
    ASSERT_TRUE(Reachable("SettingsMainMenuButton"));
    ASSERT_TRUE(game->Click("SettingsMainMenuButton"));
    game->RunFor(2.0);
    EXPECT_EQ(MainMenuLoads(*game), 2);
    EXPECT_TRUE(Reachable("LevelButton"));
    // A level left with time still stopped or slowed would carry that into the menu.
    EXPECT_FLOAT_EQ(game->harness().world().clock().timeScale, 1.0f);
    EXPECT_TRUE(game->Events("PlayerMove").empty());
    EXPECT_TRUE(game->Events("LevelFail").empty());
    EXPECT_TRUE(game->Events("LevelSuccess").empty());
    EXPECT_EQ(store.GetInt("Currency0", 0), coins);
    EXPECT_EQ(store.GetInt("Level", 0), 0);
    // And the same level can be played again.
    StartLevel();
    EXPECT_EQ(game->Events("LevelStart").size(), 2u);
}

TEST_F(WayOutTest, TheFailPanelOffersTheMainMenuBesideTryAgain) {
    StartLevel();
    // The level allows two moves and wants four reds. Neither turn makes a group, so the second
    // leaves 0 moves and 0 of 4 reds, and the level fails. The second in between lets the first
    // turn finish.
    ASSERT_TRUE(game->TapRotateButton(kLosingButton));
    game->RunFor(1.0);
    ASSERT_TRUE(game->TapRotateButton(kLosingButton));
    ASSERT_TRUE(game->RunUntilEvent("LevelFail", 1, 2.0));
    game->RunFor(2.0);
    EXPECT_TRUE(Reachable("RestartButton"));
    ASSERT_TRUE(Reachable("MainMenuButton"));
    ASSERT_TRUE(game->Click("MainMenuButton"));
    game->RunFor(2.0);
    EXPECT_EQ(MainMenuLoads(*game), 2);
    EXPECT_TRUE(Reachable("LevelButton"));
    EXPECT_EQ(game->harness().store().GetInt("Level", 0), 0) << "the lost level is still the next one";
}

TEST_F(WayOutTest, PrivacyShowsTheGamesOwnNoteAndRateUsIsNotShown) {
    StartLevel();
    ASSERT_TRUE(game->Click("SettingsButton"));
    game->RunFor(0.6);
    // Asked while the settings are open, as the click on PrivacyButton right after confirms, so a
    // closed panel cannot explain the absence.
    EXPECT_FALSE(Reachable("RatingButton"));
    ASSERT_TRUE(game->Click("PrivacyButton"));
    game->Step();
    ASSERT_TRUE(Reachable("PrivacyNote"));
    // The object is used without a null check because the ASSERT above has just found it by this
    // name.
    const auto* text = Engine::FindGameObject("PrivacyNote")->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("on this device only"), std::string::npos);
    ASSERT_TRUE(game->Click("PrivacyNote"));
    game->Step();
    EXPECT_FALSE(Reachable("PrivacyNote"));
    // The click closed the note alone: the settings beneath it are still open and usable.
    EXPECT_TRUE(Reachable("SettingsMainMenuButton"));
}

}  // namespace
