/*
 * Covers how currency amounts are shown and how they are kept. The first fixture drives a single
 * counter by hand, frame by frame, to check its text, its count-up and its punch. The second boots
 * a whole menu hub, raises earn and spend events and follows an amount through the currency table,
 * the player store and the panels that show it. There the stored values must be in place before
 * the boot, so each test calls Boot itself.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventRunner.h"
#include "framework/events/LevelLoadedArgs.h"
#include "tests/game/ui/MenuRig.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/currency/CurrencyUI.h"
#include "ui/widgets/ZuButton.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventRunner;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Menu::CurrencyUI;

// A counter on its own: a text, an icon and a punched body.
class CurrencyUITest : public ::testing::Test {
protected:
    CurrencyUITest() {
        harness.world().BeginConstruction();
        Engine::GameObject* root = Engine::GameObject::Create("Counter");
        counter = root->AddComponent<CurrencyUI>();
        body = Engine::GameObject::Create("Body", &root->transform());
        counter->punchAnimationParent = &body->transform();
        counter->currencyAmountText = body->AddComponent<Engine::UI::Text>();
        counter->currencyImage = Engine::GameObject::Create("Icon", &body->transform())->AddComponent<Engine::UI::Image>();
        harness.world().EndConstruction();
        // Comes last, once the text, icon and punched body are wired up. The sign given here is
        // written behind the amount, as in "250$".
        counter->Initialize(nullptr, "$", 0);
    }

    // Runs frames until the count-up has ended, noting every amount shown.
    std::vector<int> CountUntilDone(int target) {
        std::vector<int> shown;
        // Steps at least once, then goes on until the last amount is the target and the punch is
        // at rest. The limit of 120 frames keeps a count that never arrives from hanging the test;
        // the caller's check of the last amount then fails instead.
        for (int frame = 0; frame < 120 && (shown.empty() || shown.back() != target || Punching()); ++frame) {
            harness.Step();
            shown.push_back(counter->ShownAmount());
        }
        return shown;
    }
    // Judges by the scale alone, so it tells a punch from rest only at a moment when the swing is
    // away from exactly 1.
    bool Punching() const { return body->transform().localScale() != glm::vec3(1.0f); }

    Engine::Harness harness;
    CurrencyUI* counter = nullptr;
    Engine::GameObject* body = nullptr;
};

TEST_F(CurrencyUITest, SetCurrencyWritesTheAmountAndSignAndPunchesOnlyForAChange) {
    // The counter was initialized with 0, so this is no change and must not punch.
    counter->SetCurrency(0);
    harness.Step(3);
    EXPECT_FALSE(Punching());
    EXPECT_EQ(counter->currencyAmountText->text(), "0$");

    counter->SetCurrency(250);
    EXPECT_EQ(counter->currencyAmountText->text(), "250$");
    harness.Step(3);
    EXPECT_TRUE(Punching());
    // Long enough for the punch to end, so that the next check sees only what the repeated 250
    // does.
    harness.RunFor(0.6);
    EXPECT_FALSE(Punching());

    counter->SetCurrency(250);
    harness.Step(3);
    EXPECT_FALSE(Punching());
}

TEST_F(CurrencyUITest, ACountUpPunchesAtOnceAndEndsExactlyOnTheNewAmount) {
    counter->SetCurrencyIncremental(1000);
    harness.Step();
    EXPECT_TRUE(Punching());
    const std::vector<int> shown = CountUntilDone(1000);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 1000);
    EXPECT_EQ(counter->currencyAmountText->text(), "1000$");
    // Rising amounts may repeat from one frame to the next but must not drop back.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    // About half a second of game time at 60 frames a second.
    EXPECT_GE(shown.size(), 25u);
    // The list also holds the frames in which the target is reached but the punch still swings,
    // which is why the upper limit is well above half a second: 25 to 70 frames are about 0.42 to
    // 1.17 s.
    EXPECT_LE(shown.size(), 70u);
    // More than five amounts strictly between the ends show a real count rather than a jump to
    // 1000.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 1000; }), 5);
}

TEST_F(CurrencyUITest, ASecondChangeDuringACountRestartsFromTheAmountShown) {
    counter->SetCurrencyIncremental(1000);
    // Twelve frames are 0.2 s at 60 a second, which lands partway through the count. They must
    // also carry it past 400, since the next count is expected to head down from here.
    harness.Step(12);
    const int reached = counter->ShownAmount();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1000);

    counter->SetCurrencyIncremental(400);
    harness.Step();
    EXPECT_LE(counter->ShownAmount(), reached);  // heading down from where it was,
    EXPECT_GE(counter->ShownAmount(), 400);      // not from 0 or from the old target
    const std::vector<int> shown = CountUntilDone(400);
    EXPECT_EQ(shown.back(), 400);
    // Outlasts what the first count had left to run, so a count still alive would have moved the
    // amount towards 1000 by now.
    harness.RunFor(1.0);
    EXPECT_EQ(counter->ShownAmount(), 400);  // the first count does not come back
}

// The currency table on a hub: amounts follow the events and are stored.
class CurrencyTableTest : public ::testing::Test {
protected:
    // Left to the tests, since stored amounts and added currencies have to be there before the hub
    // starts.
    void Boot() { rig.Boot(); }
    Zu::Managers::Currencies::Currency& Coins() { return rig.currencies.currencies[0]; }
    MenuRig rig;
};

TEST_F(CurrencyTableTest, EarningAndSpendingChangeAndStoreTheAmount) {
    // The key is "Currency" followed by the id. From 40 the amount goes to 65 by earning 25 and to
    // 5 by spending 60; spending 6 is then refused and leaves both the table and the store at 5.
    rig.harness.store().SetInt("Currency0", 40);
    Boot();
    EXPECT_EQ(Coins().currencyAmount, 40);
    EXPECT_EQ(Coins().CurrencyId(), 0);

    EventRunner::EarnCurrency(0, 25, false);
    EXPECT_EQ(Coins().currencyAmount, 65);
    EXPECT_TRUE(EventRunner::SpendCurrency(0, 60, false));
    EXPECT_EQ(Coins().currencyAmount, 5);
    EXPECT_FALSE(EventRunner::SpendCurrency(0, 6, false));  // short: nothing raised
    EXPECT_EQ(Coins().currencyAmount, 5);
    EXPECT_EQ(rig.harness.store().GetInt("Currency0"), 5);
}

TEST_F(CurrencyTableTest, AResettingCurrencyKeepsItsAuthoredAmountUntilTheFirstLevelLoad) {
    // The entry is added before a reference to it is taken, because growing the vector may move
    // its elements.
    rig.currencies.currencies.push_back({});
    auto& perLevel = rig.currencies.currencies[1];
    perLevel.resetOnLevelChange = true;
    perLevel.currencyAmount = 12;
    rig.harness.store().SetInt("Currency1", 99);  // never read back
    Boot();
    EXPECT_EQ(perLevel.currencyAmount, 12);
    EXPECT_EQ(rig.Game().currencyPanels[1]->ShownAmount(), 12);

    rig.LevelLoaded(::LoadSceneType::LevelScene);
    EXPECT_EQ(perLevel.currencyAmount, 0);
    // The fallback of -1 tells a stored 0 from a missing key; the load must overwrite the 99.
    EXPECT_EQ(rig.harness.store().GetInt("Currency1", -1), 0);
    EXPECT_EQ(rig.Game().currencyPanels[1]->ShownAmount(), 0);
}

TEST_F(CurrencyTableTest, ACurrencyPanelShowsItsStoredAmountAndIgnoresOtherCurrencies) {
    rig.currencies.currencies.push_back({});
    rig.harness.store().SetInt("Currency1", 7);
    Boot();
    rig.harness.world().BeginConstruction();
    Engine::GameObject* object = Engine::GameObject::Create("Gems");
    auto* panel = object->AddComponent<CurrencyPanel>();
    panel->CurrencyID = 1;
    panel->CurrencyText = object->AddComponent<Engine::UI::Text>();
    panel->ZuButton = object->AddComponent<ZuButton>();
    rig.harness.world().EndConstruction();
    panel->Initialize();
    EXPECT_EQ(panel->CurrencyText->text(), "7");
    // Lets any movement from the setup settle, so the scale checked after the foreign currency's
    // event can only have been changed by that event.
    rig.harness.RunFor(1.0);

    EventRunner::EarnCurrency(0, 100, false);
    rig.harness.Step();
    EXPECT_EQ(panel->CurrencyText->text(), "7");
    EXPECT_EQ(object->transform().localScale(), glm::vec3(1.0f));

    EventRunner::EarnCurrency(1, 3, true);
    // The text follows within the event itself, 7 + 3 = 10, while the punch needs frames to show
    // in the scale.
    EXPECT_EQ(panel->CurrencyText->text(), "10");
    rig.harness.Step(2);
    EXPECT_NE(object->transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace TwirlTests
