/*
 * Tests the in-game HUD by raising game events on a booted menu hub and looking at the panels. The
 * fixture wraps HudRig with short calls to raise an event, run time and reach a task entry. Most
 * checks come in two steps: texts and marks right after the event, then scales and visibility
 * after some time, since punches and fades need frames. Level data comes from the rig, and the
 * level shown is the stored one, so changing it takes a store write followed by a level load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Query.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/IntArgs.h"
#include "framework/events/StringArgs.h"
#include "tests/game/ui/HudRig.h"
#include "ui/hud/DownInfoPanel.h"
#include "ui/hud/FirstGoalInfo.h"
#include "ui/hud/InfoText.h"
#include "ui/hud/TaskPartUIObject.h"
#include "ui/hud/TaskUISystem.h"
#include "ui/hud/UpInfoPanel.h"
#include "ui/hud/WinGameInfoPanel.h"
#include "ui/widgets/ZuButton.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::ExplosionNodeInfoArgs;
using Zu::Managers::Events::FloatArgs;
using Zu::Managers::Events::IntArgs;
using Zu::Managers::Events::StringArgs;
using Zu::Managers::Menu::PanelManager;

// The `true` includes inactive objects, which matters because the panels are hidden for part of
// each level.
template <typename T>
T& Only() {
    const std::vector<T*> found = Engine::FindObjectsOfType<T>(true);
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
}

// The top panel's task list, which follows the game, and the goal card's.
TaskUISystem& TopTasks() { return *Only<UpInfoPanel>().gameObject().GetComponentInChildren<TaskUISystem>(true); }
TaskUISystem& GoalTasks() { return *Only<FirstGoalInfo>().tasks; }

// A moment inside a ZuButton punch where its swing is well away from rest
// (a whole number of its swings is exactly at rest).
constexpr double kMidPunch = 0.07;

// A panel that is still fading out is active and so not yet hidden; the tests let time pass before
// they ask.
bool Hidden(const PanelManager& panel) { return !panel.gameObject().activeSelf(); }

class HudTest : public ::testing::Test {
protected:
    // The default gives TEST_F the argument-free constructor it needs, and starts these tests on
    // level 0.
    explicit HudTest(int level = 0) : rig(level) {}

    // Arguments are passed by pointer and usually live on the caller's stack, so they are good
    // only while the event is being raised.
    void Raise(EventTypes type, Zu::Managers::Events::EventArgs* args = nullptr) { rig.menu.Raise(type, args); }
    void Run(double seconds) { rig.menu.harness.RunFor(seconds); }
    // `left` is the count still to go, not the number just removed.
    void UpdateTask(CandyObjectType type, int left) {
        ExplosionNodeInfoArgs args(type, nullptr, false, left);
        Raise(EventTypes::UpdateTask, &args);
    }
    TaskUISystem& Tasks() { return TopTasks(); }
    // Entries stand in task order: on level 0, entry 0 is the 10 red candies and entry 1 the 3
    // boxes.
    TaskPartUIObject& Entry(std::size_t i) { return *Tasks().TaskUIObjects[i]; }

    HudRig rig;
};

// The tasks expected on screen, written out again here rather than read from the rig's level data.
struct LevelCase {
    int level;
    std::vector<TaskInfos> tasks;
};

TEST(HudTaskList, ListsExactlyTheLevelsTasksInOrderAndParksTheRest) {
    const LevelCase cases[] = {
        {0, {{CandyObjectType::RedCandy, 10}, {CandyObjectType::BoxOneSpecialTaskCandy, 3}}},
        {1, {{CandyObjectType::BlueCandy, 5}, {CandyObjectType::GreenCandy, 6}, {CandyObjectType::PlateSpecialTaskCandy, 2}}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // A new rig for each case, as the level has to be stored before the hub boots.
        HudRig rig(c.level);
        ASSERT_EQ(Engine::FindObjectsOfType<TaskUISystem>(true).size(), 2u) << "the top panel's and the goal card's";
        for (TaskUISystem* list : {&TopTasks(), &GoalTasks()}) {
            TaskUISystem& system = *list;
            // The four entries are there whatever the level asks for: level 0 fills two and parks
            // two, level 1 fills three and parks one.
            ASSERT_EQ(system.TaskUIObjects.size(), 4u);
            // Only entries in use hang under the grid. The parked ones are moved back under the
            // list itself, which is checked further down.
            const auto& listed = system.gridTransform->children();
            ASSERT_EQ(listed.size(), c.tasks.size());
            for (std::size_t i = 0; i < c.tasks.size(); ++i) {
                TaskPartUIObject& entry = *system.TaskUIObjects[i];
                const TaskSpriteData& picture = rig.PictureOf(c.tasks[i].TargetCandyObjectType);
                EXPECT_EQ(listed[i], &entry.transform()) << "the first entries, in task order";
                EXPECT_TRUE(entry.gameObject().activeSelf());
                EXPECT_EQ(entry.CountText->text(), std::to_string(c.tasks[i].TargetCount));
                EXPECT_EQ(entry.TaskSpriteImage->sprite(), picture.TaskSprite);
                EXPECT_EQ(entry.TaskSpriteImage->color(), picture.SpriteColor);
                EXPECT_EQ(entry.SphereBG->activeSelf(), picture.SphereBG);
                EXPECT_FALSE(entry.TaskCompletedObject->activeSelf());
                // Only the list that follows the game has to map a candy kind to its entry, since
                // that is how an update finds its text.
                if (system.UpdateTaskUIWithGame) {
                    EXPECT_EQ(system.taskPartUIObject.at(c.tasks[i].TargetCandyObjectType), &entry);
                }
            }
            for (std::size_t i = c.tasks.size(); i < system.TaskUIObjects.size(); ++i) {
                TaskPartUIObject& parked = *system.TaskUIObjects[i];
                EXPECT_FALSE(parked.gameObject().activeSelf());
                EXPECT_EQ(parked.transform().parent(), &system.transform());
            }
        }
    }
}

TEST_F(HudTest, ATaskUpdateShowsTheNewCountWithAPunch) {
    // Boxes are the second task of level 0, so only entry 1 may change.
    UpdateTask(CandyObjectType::BoxOneSpecialTaskCandy, 2);
    EXPECT_EQ(Entry(1).CountText->text(), "2");
    EXPECT_EQ(Entry(0).CountText->text(), "10") << "only that task's entry";
    Run(kMidPunch);
    EXPECT_NE(Entry(1).transform().localScale(), glm::vec3(1.0f)) << "punching";
    EXPECT_EQ(Entry(0).transform().localScale(), glm::vec3(1.0f));
    Run(0.5);
    EXPECT_EQ(Entry(1).transform().localScale(), glm::vec3(1.0f)) << "back at rest";
    EXPECT_FALSE(Entry(1).TaskCompletedObject->activeSelf());
}

TEST_F(HudTest, ACountOfZeroShowsTheCompletedMarkUntilTheNextBuild) {
    UpdateTask(CandyObjectType::RedCandy, 0);
    EXPECT_EQ(Entry(0).CountText->text(), "0");
    EXPECT_TRUE(Entry(0).TaskCompletedObject->activeSelf());
    EXPECT_FALSE(Entry(1).TaskCompletedObject->activeSelf());

    Run(kMidPunch);
    // Raised in the middle of the punch. No frame runs before the checks, so a scale of exactly 1
    // shows that the rebuild ended the punch, not that time did.
    rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
    EXPECT_FALSE(Entry(0).TaskCompletedObject->activeSelf());
    EXPECT_EQ(Entry(0).CountText->text(), "10");
    EXPECT_EQ(Entry(0).transform().localScale(), glm::vec3(1.0f)) << "the punch was ended at rest";
}

TEST_F(HudTest, ALevelLoadRebuildsTheListForTheStoredLevel) {
    // The load reads the stored level, so the store is written first. Level 1 has three tasks, the
    // last being 2 plates.
    rig.menu.harness.store().SetInt("Level", 1);
    rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
    EXPECT_EQ(Tasks().gridTransform->children().size(), 3u);
    EXPECT_EQ(Entry(2).CountText->text(), "2");
    EXPECT_EQ(Tasks().taskPartUIObject.count(CandyObjectType::RedCandy), 0u) << "the old level's kinds are gone";
}

TEST_F(HudTest, EveryMoveShowsTheMovesLeftWithAPunch) {
    UpInfoPanel& top = Only<UpInfoPanel>();
    for (const int moves : {15, 14, 0}) {
        SCOPED_TRACE(moves);
        IntArgs args(moves);
        Raise(EventTypes::SetMoveInfo, &args);
        EXPECT_EQ(top.MovesText->text(), std::to_string(moves));
        Run(kMidPunch);
        EXPECT_NE(top.MovesTextZuButton->transform().localScale(), glm::vec3(1.0f));
        // Lets this punch end, so the next move's swing starts from rest.
        Run(0.5);
        EXPECT_EQ(top.MovesTextZuButton->transform().localScale(), glm::vec3(1.0f));
    }
}

struct WarningCase {
    std::vector<int> moves;  // SetMoveInfo values in turn
    bool warning;            // after the last
};

TEST_F(HudTest, FromFiveMovesLeftTheBadgeTurnsToTheWarningColourAndPulsesHarder) {
    UpInfoPanel& top = Only<UpInfoPanel>();
    ASSERT_NE(top.MovesBadge, nullptr);
    // Puts the limit between 6 and 5 and keeps the warning down to 0. The case {3} falls below the
    // limit without passing through 5, so the warning cannot hang on meeting that number.
    const WarningCase cases[] = {{{20}, false}, {{20, 6}, false}, {{6, 5}, true}, {{5, 4, 1}, true},
                                 {{3}, true},   {{5, 0}, true}};
    for (const WarningCase& c : cases) {
        // Starts every case calm; without it a warning from the case before could carry over.
        rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
        float swing = 0.0f;
        for (int moves : c.moves) {
            IntArgs args(moves);
            Raise(EventTypes::SetMoveInfo, &args);
            Run(kMidPunch);
            // Overwritten by each move, so the checks below see the last one's swing. The absolute
            // value is taken because a swing may be above or below rest.
            swing = std::abs(top.MovesTextZuButton->transform().localScale().x - 1.0f);
            Run(0.5);
        }
        SCOPED_TRACE(c.moves.back());
        EXPECT_EQ(top.Warning(), c.warning);
        EXPECT_EQ(top.MovesBadge->color(), c.warning ? top.warningColor : top.badgeColor);
        EXPECT_NE(top.warningColor, top.badgeColor);
        EXPECT_GT(swing, 0.0f) << "every move pulses";
        if (c.warning) {
            EXPECT_GT(swing, top.punch) << "harder than an ordinary move's punch";
        } else {
            // The small allowance is for rounding; an ordinary swing may reach the authored punch
            // but not pass it.
            EXPECT_LE(swing, top.punch + 1e-4f);
        }
    }
}

TEST_F(HudTest, TheWinSequenceCountingTheMovesDownWarnsOfNothingAndTheNextLevelStartsCalm) {
    UpInfoPanel& top = Only<UpInfoPanel>();
    IntArgs three(3);
    // Puts the badge into its warning first, so that there is something for the win sequence to
    // clear.
    Raise(EventTypes::SetMoveInfo, &three);
    ASSERT_TRUE(top.Warning());
    Raise(EventTypes::WinGameAndRewardedStart);
    EXPECT_FALSE(top.Warning());
    EXPECT_EQ(top.MovesBadge->color(), top.badgeColor);
    // Both counts are under the limit and would warn in normal play; after the win event they must
    // not.
    for (int left : {2, 0}) {
        IntArgs args(left);
        Raise(EventTypes::SetMoveInfo, &args);
        EXPECT_FALSE(top.Warning()) << left;
    }
    rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
    IntArgs four(4);
    Raise(EventTypes::SetMoveInfo, &four);
    EXPECT_TRUE(top.Warning()) << "warnings come back with the next level";
}

TEST_F(HudTest, TheGoalCardShowsTheLevelsMovesAndKeepsItsCountsAsTheLevelStarted) {
    // Changed before the load and the opening of the card, so the card has to take its number from
    // this level's data.
    rig.data->LevelDatas[1]->MoveCount = 23;
    rig.menu.harness.store().SetInt("Level", 1);
    rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
    Raise(EventTypes::GameFirstGoalPanelOpen);
    FirstGoalInfo& goal = Only<FirstGoalInfo>();
    ASSERT_NE(goal.MovesText, nullptr);
    EXPECT_EQ(goal.MovesText->text(), "23");
    EXPECT_EQ(GoalTasks().gridTransform->children().size(), 3u);
    // Both lists show 2 plates at first. The update brings the top one to 1 and must pass the goal
    // card by.
    UpdateTask(CandyObjectType::PlateSpecialTaskCandy, 1);
    EXPECT_EQ(TopTasks().TaskUIObjects[2]->CountText->text(), "1");
    EXPECT_EQ(GoalTasks().TaskUIObjects[2]->CountText->text(), "2") << "the goal is what the level asks for";
}

TEST_F(HudTest, TheGoalCardLeadsAndTheTopAndBottomPanelsFollow) {
    auto& goal = Only<FirstGoalInfo>();
    auto& top = Only<UpInfoPanel>();
    auto& bottom = Only<DownInfoPanel>();
    // The load comes first because it is what puts the top and bottom panels away, as the last
    // part of the test confirms.
    rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
    Raise(EventTypes::GameFirstGoalPanelOpen);
    Run(1.0);
    EXPECT_TRUE(MenuRig::Shown(goal));
    EXPECT_TRUE(Hidden(top));
    EXPECT_TRUE(Hidden(bottom));

    // Closing the card does not open the others; a separate event does that.
    Raise(EventTypes::GameFirstGoalPanelClose);
    Raise(EventTypes::GamePanelsOpen);
    Run(1.0);
    EXPECT_TRUE(Hidden(goal));
    EXPECT_TRUE(MenuRig::Shown(top));
    EXPECT_TRUE(MenuRig::Shown(bottom));

    rig.menu.LevelLoaded(::LoadSceneType::LevelScene);
    Run(1.0);
    EXPECT_TRUE(Hidden(top));
    EXPECT_TRUE(Hidden(bottom));
}

TEST_F(HudTest, TheBottomPanelGoesOnceTheLevelIsDecided) {
    for (const EventTypes decided : {EventTypes::WinGameAndRewardedStart, EventTypes::LevelFail}) {
        SCOPED_TRACE(static_cast<int>(decided));
        // Opens the panels again for each outcome, since the previous round left the bottom one
        // hidden.
        Raise(EventTypes::GamePanelsOpen);
        Run(1.0);
        Raise(decided);
        Run(1.0);
        EXPECT_TRUE(Hidden(Only<DownInfoPanel>()));
        EXPECT_TRUE(MenuRig::Shown(Only<UpInfoPanel>()));
    }
}

class InfoTextTest : public HudTest {
protected:
    // The wait to hide begins when the punch ends, so a message stays up for the sum of the two.
    static constexpr double kShownFor = InfoText::kPunchDuration + InfoText::kHideDelay;

    void Message(const std::string& text) {
        StringArgs args(text);
        Raise(EventTypes::InfoTextOpen, &args);
    }
    // Still up (possibly fading in), not yet told to go.
    bool Up() { return Only<InfoText>().canvasGroup->blocksRaycasts(); }
};

TEST_F(InfoTextTest, AMessagePopsUpAndHidesItselfAfterThePunchAndTheWait) {
    Message("NO MONEY");
    EXPECT_EQ(Only<InfoText>().textMesh->text(), "NO MONEY");
    // Stops 0.05 s short of the hide, and the 0.1 s that follows ends 0.05 s past it. By then the
    // panel has been told to go but may still be fading, so being hidden is checked a second
    // later.
    Run(kShownFor - 0.05);
    EXPECT_TRUE(Up());
    EXPECT_EQ(Only<InfoText>().transform().localScale(), glm::vec3(1.0f)) << "the punch is over";
    Run(0.1);
    EXPECT_FALSE(Up());
    Run(1.0);
    EXPECT_TRUE(Hidden(Only<InfoText>()));
}

TEST_F(InfoTextTest, ASecondMessageRestartsThePunchAndTheWait) {
    // The first gap falls in the wait and the second halfway through the punch. A hide left from
    // the first message would come `gap` seconds before the second one's own, and so before the
    // check that it is still up.
    for (const double gap : {InfoText::kPunchDuration + 1.0, InfoText::kPunchDuration * 0.5}) {
        SCOPED_TRACE(gap);  // after the first punch ended, and during it
        Message("FIRST");
        Run(gap);
        Message("SECOND");
        EXPECT_EQ(Only<InfoText>().textMesh->text(), "SECOND");
        Run(kShownFor - 0.05);
        EXPECT_TRUE(Up()) << "no hide left over from the first message";
        Run(0.1);
        EXPECT_FALSE(Up());
        Run(1.0);
    }
}

TEST_F(InfoTextTest, APanelDisabledBeforeItsHideIsNotHiddenByThatTimerLater) {
    InfoText& info = Only<InfoText>();
    Message("NO MONEY");
    // 0.2 s into the wait, with the hide pending.
    Run(InfoText::kPunchDuration + 0.2);
    info.gameObject().SetActive(false);
    // Shown again directly, without a message, so no new hide is due. Running past the old
    // deadline would reveal one that survived the disabling.
    info.Appear(nullptr);
    Run(kShownFor + 1.0);
    EXPECT_TRUE(MenuRig::Shown(info));
}

TEST_F(HudTest, TheWinBannerBurstsAndStaysForTheSecondsAsked) {
    WinGameInfoPanel& win = Only<WinGameInfoPanel>();
    FloatArgs args(2.0f);
    Raise(EventTypes::WinGameInfoPanelOpen, &args);
    Run(kMidPunch);
    EXPECT_TRUE(win.ParticeImage->IsAlive());
    EXPECT_NE(win.ZuButton->transform().localScale(), glm::vec3(1.0f)) << "punching";
    // 0.07 + 1.85 = 1.92 s, just short of the 2 s asked for. The next run passes 2 s by 0.02, then
    // allows the fade and 0.1 s more.
    Run(1.85);
    EXPECT_TRUE(MenuRig::Shown(win));
    Run(0.1 + win.disappearTime + 0.1);
    EXPECT_TRUE(Hidden(win));
}

}  // namespace
}  // namespace TwirlTests
