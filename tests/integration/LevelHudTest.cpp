#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/GameRig.h"
#include "ui/hud/DownInfoPanel.h"
#include "ui/hud/FirstGoalInfo.h"
#include "ui/hud/InfoText.h"
#include "ui/hud/TaskPartUIObject.h"
#include "ui/hud/TaskUISystem.h"
#include "ui/hud/UpInfoPanel.h"
#include "ui/hud/WinGameInfoPanel.h"
#include "ui/widgets/ZuButton.h"
#include "tests/support/FrameTime.h"

namespace {

using TwirlTests::GameRig;
using Zu::Managers::Menu::PanelManager;

using TwirlTests::kFrame;

// The one component of that kind in the game, inactive ones included; null
// when there is none or more than one.
template <typename T>
T* Only() {
    const std::vector<T*> found = Engine::FindObjectsOfType<T>(true);
    EXPECT_EQ(found.size(), 1u) << "one of each HUD piece";
    return found.size() == 1 ? found.front() : nullptr;
}

bool Shown(const PanelManager& panel) {
    return panel.gameObject().activeInHierarchy() && panel.canvasGroup->alpha() == 1.0f;
}

bool Hidden(const PanelManager& panel) { return !panel.gameObject().activeSelf(); }

double TimeOf(const GameRig& game, const std::string& event) {
    const auto lines = game.Events(event);
    return lines.empty() ? -1.0 : lines.front()["time"].get<double>();
}

// Level 1 as a player meets it, from the main menu: the manager scene's
// HUD, not a test build of it.
TEST(LevelHudTest, TheGoalLeadsForThreeSecondsThenTheTopAndBottomPanelsShowTheMovesAndTasks) {
    GameRig game;
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("GameFirstGoalPanelOpen", 1, 10.0));
    EXPECT_NE(Only<WinGameInfoPanel>(), nullptr);
    EXPECT_NE(Only<InfoText>(), nullptr);
    FirstGoalInfo* goalPanel = Only<FirstGoalInfo>();
    UpInfoPanel* topPanel = Only<UpInfoPanel>();
    DownInfoPanel* bottomPanel = Only<DownInfoPanel>();
    ASSERT_TRUE(goalPanel && topPanel && bottomPanel);
    // The goal card lists the tasks too; this is the top panel's list.
    TaskUISystem* taskList = topPanel->gameObject().GetComponentInChildren<TaskUISystem>(true);
    ASSERT_NE(taskList, nullptr);
    FirstGoalInfo& goal = *goalPanel;
    UpInfoPanel& top = *topPanel;
    DownInfoPanel& bottom = *bottomPanel;
    TaskUISystem& tasks = *taskList;

    game.RunFor(1.0);
    EXPECT_TRUE(Shown(goal));
    EXPECT_TRUE(Hidden(top));
    EXPECT_TRUE(Hidden(bottom));

    // The tutorial's button is open by now: one move, punched into the badge.
    ASSERT_TRUE(game.TapRotateButton(0));
    game.Step(5);
    EXPECT_EQ(top.MovesText->text(), "19");
    EXPECT_NE(top.MovesTextZuButton->transform().localScale(), glm::vec3(1.0f)) << "punching";

    ASSERT_TRUE(game.RunUntilEvent("GamePanelsOpen", 1, 3.0));
    EXPECT_NEAR(TimeOf(game, "GameFirstGoalPanelClose") - TimeOf(game, "GameFirstGoalPanelOpen"), 3.0, 2 * kFrame);
    game.RunFor(0.5);
    EXPECT_TRUE(Hidden(goal));
    EXPECT_TRUE(Shown(top));
    EXPECT_TRUE(Shown(bottom));

    // Level 1 asks for ten reds: one entry, its count the reds still to go.
    ASSERT_EQ(tasks.gridTransform->children().size(), 1u);
    const TaskPartUIObject& reds = *tasks.TaskUIObjects[0];
    EXPECT_TRUE(reds.gameObject().activeInHierarchy());
    int left = 10;
    for (const auto& update : game.Events("UpdateTask")) left = update["args"]["ExplosionCount"].get<int>();
    EXPECT_EQ(reds.CountText->text(), std::to_string(left));
}

}  // namespace

namespace {

// Every shipped level, entered from the main menu: the goal card names the
// moves and each task with its picture and count before the first tap.
TEST(LevelHudTest, TheGoalCardListsEveryTaskOfEveryShippedLevelWithItsPictureAndCount) {
    const std::size_t levels = GameRig().content().levels.size();
    ASSERT_GT(levels, 0u);
    for (std::size_t i = 0; i < levels; ++i) {
        SCOPED_TRACE(i + 1);
        GameRig game;
        const LevelData& level = *game.content().levels[i].Data;
        ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
        game.harness().store().SetInt("Level", static_cast<int>(i));
        game.RunFor(1.2);
        ASSERT_TRUE(game.PlayFromMainMenu());
        ASSERT_TRUE(game.RunUntilEvent("GameFirstGoalPanelOpen", 1, 10.0));
        game.RunFor(0.5);
        FirstGoalInfo* goal = Only<FirstGoalInfo>();
        ASSERT_TRUE(goal && goal->tasks && goal->MovesText);
        EXPECT_TRUE(Shown(*goal));
        EXPECT_EQ(goal->MovesText->text(), std::to_string(level.MoveCount));
        const auto& listed = goal->tasks->gridTransform->children();
        ASSERT_EQ(listed.size(), level.TaskInfos.size());
        for (std::size_t t = 0; t < level.TaskInfos.size(); ++t) {
            const TaskPartUIObject& entry = *listed[t]->gameObject().GetComponent<TaskPartUIObject>();
            const TaskSpriteData& picture =
                *game.content().taskData->GetCandyTaskSpriteData(level.TaskInfos[t].TargetCandyObjectType);
            EXPECT_TRUE(entry.gameObject().activeInHierarchy());
            EXPECT_EQ(entry.CountText->text(), std::to_string(level.TaskInfos[t].TargetCount));
            EXPECT_EQ(entry.TaskSpriteImage->sprite(), picture.TaskSprite);
            EXPECT_EQ(entry.TaskSpriteImage->color(), picture.SpriteColor);
        }
    }
}

}  // namespace
