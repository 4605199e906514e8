/*
 * Tests how the menu manager moves its panels in answer to events: the end panels after a lost or
 * won level, the loading screen around a scene change, and the game panel with its currency
 * counters. The tests raise events, tap buttons or call panels directly, let harness time pass and
 * then read the panels, the coins and the recorded events. Every test has its own rig, so no panel
 * state carries over to the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/PlayerStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventArgs.h"
#include "framework/events/EventRunner.h"
#include "tests/game/ui/MenuRig.h"
#include "tests/support/EventRecorder.h"
#include "ui/currency/CurrencyUI.h"
#include "ui/panels/FailPanel.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/WinPanel.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::BoolArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Menu::FailPanel;
using Zu::Managers::Menu::WinPanel;

// Notes the value of every LoadSceneStart record.
struct LoadProbe {
    // The event must carry an argument: it is dereferenced here, and one that is not a BoolArgs
    // throws std::bad_cast.
    void Handle(EventArgs* args) { values.push_back(dynamic_cast<BoolArgs&>(*args).value); }
    std::vector<bool> values;
};

class MenuManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Boot();
        // The game opens behind the loading screen, which fills and fades out.
        rig.harness.RunFor(1.0);
    }

    FailPanel& Fail() { return static_cast<FailPanel&>(*rig.menu->FailPanel()); }
    WinPanel& Win() { return static_cast<WinPanel&>(*rig.menu->SuccessPanel()); }
    Zu::Managers::Menu::LoadingPanel& Loading() { return *rig.menu->loadingPanel; }
    std::string CoinText() { return rig.Game().currencyPanels[0]->currencyAmountText->text(); }

    MenuRig rig;
};

TEST_F(MenuManagerTest, StartsWithTheGamePanelShownAndTheLoadingScreenGone) {
    EXPECT_TRUE(MenuRig::Shown(rig.Game()));
    EXPECT_FALSE(Loading().gameObject().activeSelf());
    EXPECT_FALSE(Fail().gameObject().activeSelf());
    EXPECT_FALSE(Win().gameObject().activeSelf());
    EXPECT_EQ(CoinText(), "0");  // first start: no stored coins
}

TEST_F(MenuManagerTest, AnAppearDuringAFadeOutFadesBackFromTheAlphaReached) {
    auto& panel = rig.Game();
    panel.Disappear();
    EXPECT_FALSE(panel.canvasGroup->blocksRaycasts());
    EXPECT_FALSE(panel.canvasGroup->interactable());
    rig.harness.RunFor(panel.disappearTime * 0.5);
    const float reached = MenuRig::AlphaOf(panel);
    // The asserts stop the test if the fade is already at either end, where comparing with the
    // alpha after Appear would prove nothing.
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);

    panel.Appear(nullptr);
    rig.harness.Step();
    EXPECT_GE(MenuRig::AlphaOf(panel), reached);  // no jump back to 0
    EXPECT_TRUE(panel.canvasGroup->blocksRaycasts());
    // Runs past the time the old fade out still needed, so a deactivation left over from it would
    // show up in the check.
    rig.harness.RunFor(panel.disappearTime + panel.appearTime);
    EXPECT_TRUE(MenuRig::Shown(panel));  // the cancelled fade out never deactivated it
}

TEST_F(MenuManagerTest, PanelsFadeInRealTimeWhileTheGameIsPaused) {
    // With the time scale at zero, a fade counted in game time would stand still and leave the
    // panel active.
    Engine::Time::SetTimeScale(0.0f);
    rig.Game().Disappear();
    rig.harness.RunFor(rig.Game().disappearTime + 0.1);
    EXPECT_FALSE(rig.Game().gameObject().activeSelf());
}

TEST_F(MenuManagerTest, ALostLevelShowsTheFailPanelAfterItsDelayWithLevelOneAndFiftyCoins) {
    rig.harness.store().SetInt("Level", 0);
    rig.Raise(EventTypes::LevelFail);
    EXPECT_TRUE(rig.harness.log().HasLine("Fail"));
    EXPECT_FALSE(rig.Game().settingsButton->activeSelf());
    // The delay is one second: the panel must still be hidden at 0.9 and, by 1.1 plus its fade
    // time, fully shown in place of the game panel.
    rig.harness.RunFor(MenuRig::kFailDelay - 0.1);
    EXPECT_FALSE(Fail().gameObject().activeSelf());

    rig.harness.RunFor(0.2 + Fail().appearTime);
    EXPECT_TRUE(MenuRig::Shown(Fail()));
    EXPECT_FALSE(rig.Game().gameObject().activeSelf());
    EXPECT_EQ(Fail().levelText->text(), "Level 1");
    EXPECT_EQ(rig.Coins(), 50);
    EXPECT_EQ(rig.harness.store().GetInt("Currency0"), 50);
    EXPECT_EQ(CoinText(), "50");
}

// The win panel prints the stored level as it is, where the fail panel adds one: the store holds 1
// after the first level is won and still 0 after it is lost, and both read "Level 1".
TEST_F(MenuManagerTest, AWonLevelShowsTheWinPanelWithTheSameLevelTextAndThirtyCoins) {
    rig.harness.store().SetInt("Level", 1);  // the win has moved the level on
    rig.Raise(EventTypes::LevelSuccess);
    EXPECT_TRUE(rig.harness.log().HasLine("Success"));
    rig.harness.RunFor(MenuRig::kSuccessDelay + Win().appearTime + 0.1);
    EXPECT_TRUE(MenuRig::Shown(Win()));
    EXPECT_EQ(Win().levelText->text(), "Level 1");
    EXPECT_EQ(rig.Coins(), 30);
}

TEST_F(MenuManagerTest, OnlyTheFirstOutcomeOfALevelIsShown) {
    rig.Raise(EventTypes::LevelFail);
    rig.Raise(EventTypes::LevelSuccess);
    rig.Raise(EventTypes::LevelFail);
    // These 2.5 seconds reach past both delays, so a win panel that was merely waiting would have
    // appeared by now.
    rig.harness.RunFor(MenuRig::kSuccessDelay + 1.0);
    EXPECT_TRUE(Fail().gameObject().activeSelf());
    EXPECT_FALSE(Win().gameObject().activeSelf());
    EXPECT_EQ(rig.Coins(), 50);  // one fail panel, once
    // Ignored outcomes are still logged: both LevelFail events count here, though the coins were
    // paid just once.
    EXPECT_EQ(rig.harness.log().CountContaining("Fail"), 2u);
    EXPECT_TRUE(rig.harness.log().HasLine("Success"));

    // The next level may end the other way.
    rig.Raise(EventTypes::LevelRestart);
    rig.Raise(EventTypes::LevelStart);
    rig.Raise(EventTypes::LevelSuccess);
    rig.harness.RunFor(MenuRig::kSuccessDelay + 1.0);
    EXPECT_TRUE(MenuRig::Shown(Win()));
    EXPECT_FALSE(Fail().gameObject().activeSelf());
    // The 50 coins of the loss plus 30 for the win.
    EXPECT_EQ(rig.Coins(), 80);
}

TEST_F(MenuManagerTest, TheEndPanelsGoHalfASecondOfRealTimeAfterALevelEnds) {
    for (EventTypes end : {EventTypes::LevelRestart, EventTypes::LevelFinish}) {
        rig.Raise(EventTypes::LevelStart);
        rig.Raise(EventTypes::LevelFail);
        rig.harness.RunFor(MenuRig::kFailDelay + 1.0);
        ASSERT_TRUE(Fail().gameObject().activeSelf());
        // Stops game time, so both the half second and the fade must run on real time to finish.
        Engine::Time::SetTimeScale(0.0f);
        rig.Raise(end);
        rig.harness.RunFor(0.45);
        // A panel stops blocking taps as soon as it starts to disappear, so this shows that the
        // fade has not begun at 0.45 seconds.
        EXPECT_TRUE(Fail().canvasGroup->blocksRaycasts());
        rig.harness.RunFor(0.1 + Fail().disappearTime);
        EXPECT_FALSE(Fail().gameObject().activeSelf());
        EXPECT_FALSE(Win().gameObject().activeSelf());  // already hidden: left alone
        Engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(MenuManagerTest, TheLoadingScreenEndsTheLevelWhenItsBarIsFullAndHidesWhenTheSceneHasLoaded) {
    EventRecorder events(rig.Bus(), {EventTypes::LevelFinish, EventTypes::LevelRestart});
    struct Case {
        bool levelFinished;
        EventTypes raised;
    };
    for (const Case& c : {Case{true, EventTypes::LevelFinish}, Case{false, EventTypes::LevelRestart}}) {
        SCOPED_TRACE(c.levelFinished);
        events.Clear();
        // The flag sent with the event decides how the level ends once the bar is full: true
        // raises LevelFinish, false raises LevelRestart.
        rig.LoadSceneStart(c.levelFinished);
        EXPECT_TRUE(Loading().gameObject().activeSelf());
        EXPECT_EQ(Loading().ProgressImage->fillAmount(), 0.0f);
        rig.harness.RunFor(Zu::Managers::Menu::LoadingPanel::kFillTime - 0.05);
        EXPECT_EQ(events.entries().size(), 0u);
        rig.harness.RunFor(0.1);
        ASSERT_EQ(events.entries().size(), 1u);
        EXPECT_EQ(events.entries()[0].type, c.raised);
        EXPECT_EQ(Loading().ProgressImage->fillAmount(), 1.0f);

        rig.harness.RunFor(1.0);
        EXPECT_TRUE(MenuRig::Shown(Loading()));  // up until the scene has loaded
        rig.Raise(EventTypes::LoadSceneFinish);
        rig.harness.RunFor(Loading().disappearTime + 0.05);
        EXPECT_FALSE(Loading().gameObject().activeSelf());
    }
}

TEST_F(MenuManagerTest, TheGamePanelFollowsTheKindOfSceneLoaded) {
    rig.LevelLoaded(::LoadSceneType::MainMenuScene);
    rig.harness.RunFor(1.0);
    EXPECT_FALSE(rig.Game().gameObject().activeSelf());

    rig.Raise(EventTypes::LevelFail);  // hides the settings button
    // Written straight into the table with no currency event, so the counter shows 7 below because
    // LevelLoaded makes it read the amount again.
    rig.currencies.currencies[0].currencyAmount = 7;
    rig.LevelLoaded(::LoadSceneType::LevelScene);
    EXPECT_TRUE(rig.Game().settingsButton->activeSelf());
    EXPECT_EQ(CoinText(), "7");
    rig.harness.RunFor(rig.Game().appearTime + 0.05);  // before the fail panel's delay
    EXPECT_TRUE(MenuRig::Shown(rig.Game()));
}

TEST_F(MenuManagerTest, TheCardButtonsLeaveThroughTheLoadingScreen) {
    LoadProbe loads;
    rig.Bus().Register(EventTypes::LoadSceneStart, {&loads, &LoadProbe::Handle}, false);
    EventRecorder events(rig.Bus(), {EventTypes::SetNextLoadSceneMainMenu, EventTypes::LevelRestart,
                                     EventTypes::LevelFinish});

    rig.Raise(EventTypes::LevelFail);
    rig.harness.RunFor(MenuRig::kFailDelay + 1.0);
    rig.Tap(Fail().gameObject(), "RestartButton");
    // RestartButton sends false, for a level not finished, and the loading screen turns that into
    // LevelRestart when its bar is full. NextButton on the win panel sends true and so ends in
    // LevelFinish.
    EXPECT_EQ(loads.values, std::vector<bool>{false});
    EXPECT_FALSE(Fail().canvasGroup->interactable());  // on its way out
    rig.harness.RunFor(0.5);
    EXPECT_EQ(events.Count(EventTypes::LevelRestart), 1);

    rig.Raise(EventTypes::LevelStart);
    // Takes away the loading screen left by the restart, so that it is gone before NextButton is
    // tapped.
    rig.Raise(EventTypes::LoadSceneFinish);
    rig.Raise(EventTypes::LevelSuccess);
    rig.harness.RunFor(MenuRig::kSuccessDelay + 1.0);
    rig.Tap(Win().gameObject(), "NextButton");
    EXPECT_EQ(loads.values, (std::vector<bool>{false, true}));
    EXPECT_EQ(events.Count(EventTypes::SetNextLoadSceneMainMenu), 1);
    rig.harness.RunFor(0.5);
    EXPECT_EQ(events.Count(EventTypes::LevelFinish), 1);
}

TEST(MenuManagerCurrencies, FiveCurrenciesGiveFiveCountersInIdOrder) {
    MenuRig rig({"a", "b", "c", "d", "e"});
    // The amounts are stored before Boot so that the counters start from them: id 0 gets 10 and id
    // 4 gets 50, and a counter in the wrong place shows the wrong text.
    for (int id = 0; id < 5; ++id) rig.harness.store().SetInt("Currency" + std::to_string(id), 10 * (id + 1));
    rig.Boot();

    const auto& counters = rig.Game().currencyPanels;
    ASSERT_EQ(counters.size(), 5u);
    const std::vector<std::string> shown{"10a", "20b", "30c", "40d", "50e"};
    for (std::size_t id = 0; id < counters.size(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(counters[id]->currencyAmountText->text(), shown[id]);
        EXPECT_EQ(counters[id]->transform().parent(), rig.Game().currencyParent);
        EXPECT_EQ(counters[id]->transform().GetSiblingIndex(), id);
    }
    // Each change reaches its own counter only.
    Zu::Managers::Events::EventRunner::EarnCurrency(3, 5, false);
    // Currency 3 started at 40, so 5 more give 45, while its neighbour stays at 30.
    EXPECT_EQ(counters[3]->currencyAmountText->text(), "45d");
    EXPECT_EQ(counters[2]->currencyAmountText->text(), "30c");
}

// A second registration would make one event act twice and a second build would add counters, so
// both numbers must stay as Boot left them.
TEST(MenuManagerStartUp, ASecondInitializeChangesNothing) {
    MenuRig rig;
    rig.Boot();
    const std::size_t handlers = rig.Bus().HandlerCount(EventTypes::LevelFail);
    rig.menu->Initialize();
    EXPECT_EQ(rig.Bus().HandlerCount(EventTypes::LevelFail), handlers);
    EXPECT_EQ(rig.Game().currencyPanels.size(), 1u);
}

}  // namespace
}  // namespace TwirlTests
