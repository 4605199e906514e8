/*
 * Plays the whole game through GameRig to check the level map: where it opens, how it scrolls,
 * which levels take a tap, and what replaying a won level leaves as it was. OpenMap stores the
 * progress before the map is opened; the tests then send clicks or queued input and advance frames
 * so that the game can handle them. Results are read from the map, the player store and the
 * recorded events. The stored level counts from 0 while scene and button names count from 1, so a
 * stored 3 stands for Level4.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/MainManager.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"
#include "ui/panels/LevelMap.h"

namespace {

using TwirlTests::AssetsCopy;
using TwirlTests::GameRig;

// Looks the map up afresh and dereferences the result, so a LevelMap has to exist: call it after
// OpenMap.
LevelMap& Map() { return *Engine::FindObjectOfType<LevelMap>(); }

glm::vec2 MapCentre() {
    // Layout is brought up to date first, so the corners are not those of an earlier frame.
    Engine::UI::Canvas::ForceUpdateCanvases();
    glm::vec3 corners[4];
    Engine::UI::RectTransform::Of(Map().gameObject()).GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (0, 0) and (200, 100)
    // give (100, 50).
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

// The game with `level` stored, its map open.
void OpenMap(GameRig& game, int level) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.harness().store().SetInt("Level", level);
    game.RunFor(1.2);
    ASSERT_TRUE(game.Click("LevelButton"));
    game.RunFor(1.0);
}

TEST(LevelMapTest, ItOpensAtTheCurrentLevelAndScrollsByDragWheelAndKeys) {
    GameRig game;
    OpenMap(game, 7);
    LevelMap& map = Map();
    EXPECT_EQ(map.CurrentIndex(), 7);
    EXPECT_TRUE(map.InView(7));
    const float opened = map.Scroll();
    // Strictly between both ends, so the steps below have room to scroll either way.
    ASSERT_GT(opened, 0.0f);
    ASSERT_LT(opened, map.MaxScroll());

    Engine::Input& input = game.harness().world().input();
    const glm::vec2 centre = MapCentre();
    input.QueuePointerDown(centre);
    game.Step();
    // Five moves of 20, each in its own frame, take the pointer 100 above the centre, where it is
    // then released.
    for (int i = 1; i <= 5; ++i) {
        input.QueuePointerMove(centre + glm::vec2(0.0f, 20.0f * static_cast<float>(i)));
        game.Step();
    }
    input.QueuePointerUp(centre + glm::vec2(0.0f, 100.0f));
    game.Step();
    EXPECT_LT(map.Scroll(), opened) << "dragging up brings the earlier levels into view";
    EXPECT_TRUE(game.Events("LoadSceneStart").empty()) << "a drag over a level plays nothing";

    const float dragged = map.Scroll();
    input.QueueWheel(1.0f);
    game.Step();
    EXPECT_GT(map.Scroll(), dragged) << "the wheel";
    const float wheeled = map.Scroll();
    input.QueueKeyDown(Engine::Key::Down);
    game.Step();
    EXPECT_LT(map.Scroll(), wheeled) << "the keys";
    // Far more presses than needed, to run into the lower end; the exact 0 below then requires a
    // clamp, not just a close value.
    for (int i = 0; i < 20; ++i) {
        input.QueueKeyDown(Engine::Key::Down);
        game.Step();
    }
    EXPECT_EQ(map.Scroll(), 0.0f) << "not beyond level 1";
    EXPECT_TRUE(map.InView(0));
}

TEST(LevelMapTest, ALockedLevelTakesNoTapAndTheCurrentOnePlays) {
    GameRig game;
    OpenMap(game, 0);
    ASSERT_TRUE(game.Click("MapLevel2"));
    game.RunFor(0.5);
    EXPECT_TRUE(game.Events("LoadSceneStart").empty()) << "level 2 is locked";
    ASSERT_TRUE(game.Click("MapLevel1"));
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    // The default of -1 keeps a missing key from passing as level 0.
    EXPECT_EQ(game.harness().store().GetInt("Level", -1), 0);
}

int Coins(const GameRig& game) {
    int sum = 0;
    for (const auto& paid : game.Events("CurrencyEarned"))
        if (paid["args"]["currencyId"] == 0) sum += paid["args"]["changeAmount"].get<int>();
    return sum;
}

// Level 1 is the one-turn level; the player is on level 4 and won level 1
// with one star. Replaying it from the map wins it again with three.
TEST(LevelMapTest, AReplayedWinRaisesItsStarsAndLeavesTheLevelTheOrderAndTheCoinsAsTheyWere) {
    // Declared before the rig, so the copied assets outlive the game that reads them.
    AssetsCopy assets;
    assets.WriteLevel("Level1", TwirlTests::kOneTurnWinLevel);
    GameRig game(assets.Path());
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    Engine::PlayerStore& store = game.harness().store();
    store.SetInt("Stars.Level1", 1);
    store.SetInt("Currency0", 500);
    const std::string order = store.GetString("LevelList");
    // An empty order would make the later comparison prove nothing.
    ASSERT_FALSE(order.empty());
    OpenMap(game, 3);
    // The map opens around level 4, so level 1 is brought into view before it is tapped.
    Map().ScrollTo(0.0f);
    game.Step();
    ASSERT_TRUE(Map().InView(0));
    ASSERT_TRUE(game.Click("MapLevel1"));
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    EXPECT_EQ(Zu::Managers::MainManager::Instance()->LastLoadedScene().find("Level1.scene") != std::string::npos,
              true)
        << Zu::Managers::MainManager::Instance()->LastLoadedScene();
    game.RunFor(1.2);
    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 30.0));
    game.RunFor(3.0);  // the win panel
    EXPECT_EQ(store.GetInt("Level", -1), 3);
    EXPECT_EQ(store.GetString("LevelList"), order);
    // The events and the stored balance are checked separately, so a change that shows in just one
    // of them is still caught.
    EXPECT_EQ(Coins(game), 0) << "no coins from a replay";
    EXPECT_EQ(store.GetInt("Currency0", -1), 500);
    EXPECT_EQ(store.GetInt("Stars.Level1", 0), 3) << "its stars rose";

    // Back on the main menu the player's own level is offered again.
    ASSERT_TRUE(game.Click("NextButton"));
    // The third load: the first main menu, the replayed level, then the main menu again.
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded", 3, 10.0));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 2, 10.0));
    EXPECT_NE(Zu::Managers::MainManager::Instance()->LastLoadedScene().find("Level4"), std::string::npos);
}

}  // namespace
