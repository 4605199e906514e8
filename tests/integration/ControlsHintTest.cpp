/*
 * Follows the controls hint through a whole round of play: shown on the main menu, hidden while a
 * level runs and under the win panel, then back once the level finishes. The test picks the Tap
 * controller, drives the game by events and clicks, and looks at the same panel object at each
 * stage. The helpers read the panel's own state, so a hint counts as visible only if its parents
 * are active too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"
#include "ui/panels/TutorialPanel.h"

namespace {

using TwirlTests::GameRig;
using Zu::Managers::ControllerType;
using Zu::Managers::Menu::TutorialPanel;

// The game's assets with level 1 replaced by one that a single turn of the
// first rotate button wins, so a test gets through a level quickly.
class ControlsHintTest : public ::testing::Test {
protected:
    // Must happen before a test constructs its GameRig from this folder, which is why it sits in
    // the fixture's setup.
    void SetUp() override {
        assets.WriteLevel("Level1", TwirlTests::kOneTurnWinLevel);
    }

    // Finds the panel even while it is inactive. Expects exactly one; with none it returns null,
    // which the caller has to check before use.
    static TutorialPanel* Panel() {
        const std::vector<TutorialPanel*> panels = Engine::FindObjectsOfType<TutorialPanel>(true);
        EXPECT_EQ(panels.size(), 1u);
        return panels.empty() ? nullptr : panels.front();
    }
    // Which hints are up, in the order of the touch controls from Tap.
    static std::vector<bool> HintsUp(const TutorialPanel& panel) {
        std::vector<bool> up;
        for (const Engine::GameObject* hint : panel.tutorialPanels) up.push_back(hint->activeInHierarchy());
        return up;
    }
    // Being active is not enough: halfway through a fade the alpha is below 1 and this is false.
    // Callers therefore let the fade finish first.
    static bool Shown(const TutorialPanel& panel) {
        return panel.gameObject().activeInHierarchy() && panel.canvasGroup->alpha() == 1.0f;
    }

    TwirlTests::AssetsCopy assets;
};

TEST_F(ControlsHintTest, TheConfiguredHintShowsOnTheMainMenuHidesForTheLevelAndReturnsAfterIt) {
    GameRig game(assets.Path());
    game.content().editorGameSettings.controllerType = ControllerType::Tap;  // before the hub wakes
    const std::vector<bool> tapOnly{true, false, false, false, false};

    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    TutorialPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tutorialId, 0);
    EXPECT_TRUE(Shown(*panel)) << "faded in on the main menu";
    EXPECT_EQ(HintsUp(*panel), tapOnly);

    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the level has started";
    // Looks again after a further 1.1 s, so a panel that came back shortly after the start would
    // be caught.
    game.RunFor(1.1);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    ASSERT_TRUE(game.TapRotateButton(0));
    ASSERT_TRUE(game.RunUntilEvent("LevelSuccess", 1, 20.0));
    game.RunFor(2.0);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "not over the win panel";
    ASSERT_TRUE(game.Click("NextButton"));
    ASSERT_TRUE(game.RunUntilEvent("LevelFinish", 1, 5.0));
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "back as the level ends";
    // The third load is the return to the main menu, after the first menu and the level.
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded", 3, 10.0));
    game.RunFor(1.2);
    EXPECT_EQ(game.Events("LevelLoaded").back()["args"]["LoadSceneType"], "MainMenuScene");
    EXPECT_TRUE(Shown(*panel));
    EXPECT_EQ(HintsUp(*panel), tapOnly);
}

}  // namespace
