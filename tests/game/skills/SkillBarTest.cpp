/*
 * Plays the skill bar against a live board and checks what each tap leaves behind: lines on the
 * event bus, coins and charges, and the state of the button and the board. One button does several
 * jobs: without a charge a tap tries to buy one, with a charge it arms it, and a later tap on a
 * node places the candy. Each test builds its own rig with a chosen number of coins, brings the
 * bar into a state by tapping, and then compares. A charge is written off when it is armed, so the
 * tests on closing and reloading track whether it comes back.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/SkillBarBuilder.h"
#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/PoolIDArgs.h"
#include "framework/events/StringArgs.h"
#include "skills/SpecialSkill.h"
#include "skills/SpecialSkillParent.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/GameTexts.h"
#include "tests/support/TestBoards.h"
#include "ui/currency/CurrencyManager.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::CurrencyArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::PoolIDArgs;
using Zu::Managers::Events::StringArgs;

// What the skill bar says on the bus, as short lines: "info NO MONEY",
// "spent 100", "armed 5" (the pool id).
class SkillProbe {
public:
    // The bus is handed this object's address, so the probe must stay where it was built for as
    // long as events are raised.
    explicit SkillProbe(Zu::Managers::Events::EventManager& bus) {
        bus.Register(EventTypes::InfoTextOpen, {this, &SkillProbe::Info}, false);
        bus.Register(EventTypes::CurrencySpent, {this, &SkillProbe::Spent}, false);
        bus.Register(EventTypes::SpecialCandySkillActived, {this, &SkillProbe::Armed}, false);
    }
    std::vector<std::string> lines;

private:
    // The cast is to a reference, so an event carrying another argument type throws instead of
    // adding a misleading line.
    void Info(EventArgs* args) { lines.push_back("info " + dynamic_cast<StringArgs&>(*args).value); }
    void Spent(EventArgs* args) {
        lines.push_back("spent " + std::to_string(dynamic_cast<CurrencyArgs&>(*args).changeAmount));
    }
    void Armed(EventArgs* args) {
        // The id is written as its number, so the expected lines depend on the enum's values: 5
        // for the bomb and 7 for the rocket.
        lines.push_back("armed " + std::to_string(static_cast<int>(dynamic_cast<PoolIDArgs&>(*args).value)));
    }
};

// A playable board with the skill bar on a canvas beside it: a bomb from
// level 3 and a rocket from level 1, a coin table, and the bar initialised
// the way the menu manager does it, once.
class SkillBarRig {
public:
    explicit SkillBarRig(int coins, int storedLevel = 2) : rig(kStillBoard), probe(rig.level().bus()) {
        Engine::PlayerStore& store = rig.level().harness().store();
        // Both values are in the store before the currencies and the skills are initialised, so
        // even their first read sees them.
        store.SetInt("Currency0", coins);
        store.SetInt("Level", storedLevel);
        currencies.currencies.resize(1);
        rig.level().hub().currencyManager = &currencies;
        currencies.Initialize();

        Engine::World& world = rig.level().harness().world();
        TwirlTests::UseGameTexts(world);
        world.BeginConstruction();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        bar = SkillBarBuilder::Build(*canvas, {{PoolID::BombCandy, "BombSkill", 3, 100},
                                               {PoolID::RocketCandy, "RocketSkill", 1, 100}});
        world.EndConstruction();
        // The parent is initialised before its skills, and the level starts only after both. Tests
        // that later write a charge into the store raise LevelLoaded again before they look at the
        // button.
        bar.parent->Initialize();
        for (SpecialSkill* skill : bar.skills) skill->Initialize();
        rig.StartLevel();
        LevelLoaded();
    }

    void LevelLoaded() { rig.Raise(EventTypes::LevelLoaded); }
    // The index follows the order of the list given to Build, so reordering that list swaps the
    // two skills in every test.
    SpecialSkill& bomb() { return *bar.skills[0]; }
    SpecialSkill& rocket() { return *bar.skills[1]; }
    int Coins() const { return currencies.CurrencyAmount(0); }
    // A missing key reads as -1, which keeps "never bought" apart from 0, "bought and used up".
    int Stored(const char* key) { return rig.level().harness().store().GetInt(key, -1); }
    bool IndicatorShown() const { return bar.parent->SkillActivedUI->activeSelf(); }

    // Declared before the probe because members are built in this order and the probe's
    // constructor needs the rig's bus.
    BoardPlayRig rig;
    SkillProbe probe;
    Zu::Managers::CurrencyManager currencies;
    SkillBarBuilder::SkillBar bar;
};

// The stored level counts from zero: 1 is the second level and still locked for a lock level of 3,
// while 2 is the third level and open.
struct LockCase {
    int storedLevel;
    bool locked;
};

class SkillLockTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(SkillLockTest, LockLevelThreeOpensOnTheThirdLevel) {
    SkillBarRig bar(500, GetParam().storedLevel);
    SpecialSkill& bomb = bar.bomb();
    EXPECT_EQ(bomb.Lock, GetParam().locked);
    EXPECT_EQ(bomb.LockObjects->activeSelf(), GetParam().locked);
    EXPECT_EQ(bomb.UnlockObjects->activeSelf(), !GetParam().locked);

    // 500 coins would pay for five charges, so a tap that does nothing here is down to the lock
    // and not to the price.
    bomb.SellButtonClick();
    if (GetParam().locked) {
        EXPECT_TRUE(bar.probe.lines.empty());
        EXPECT_EQ(bar.Coins(), 500);
        EXPECT_EQ(bar.Stored("BombSkill"), -1);
    } else {
        EXPECT_EQ(bar.probe.lines, (std::vector<std::string>{"spent 100", "info BOUGHT! TAP IT TO USE"}));
    }
}

// 1 and 2 sit on either side of the boundary; 0 and 7 show that the lock holds below it and stays
// open above it.
INSTANTIATE_TEST_SUITE_P(StoredLevels, SkillLockTest,
                         ::testing::Values(LockCase{0, true}, LockCase{1, true}, LockCase{2, false},
                                           LockCase{7, false}));

// The upper side of the price boundary: 100 coins against a price of 100 must sell and leave 0.
// The test with 99 coins covers the other side.
TEST(SkillBarTest, ExactlyThePriceBuysOneChargeWithoutArming) {
    SkillBarRig bar(100);
    bar.bomb().SellButtonClick();
    EXPECT_EQ(bar.probe.lines, (std::vector<std::string>{"spent 100", "info BOUGHT! TAP IT TO USE"}))
        << "a bought charge says so";
    EXPECT_EQ(bar.Coins(), 0);
    EXPECT_EQ(bar.Stored("BombSkill"), 1);
    EXPECT_TRUE(bar.bomb().Active);
    EXPECT_TRUE(bar.bomb().AmauntObjects->activeSelf());
    EXPECT_FALSE(bar.bomb().SellObjects->activeSelf());
    // Buying and arming are separate taps, so neither the indicator nor the board's selection may
    // react to the purchase.
    EXPECT_FALSE(bar.IndicatorShown());
    EXPECT_FALSE(bar.rig.selection().SpecialSkillActived());
}

// What the first tap costs is on the button while it is for sale, beside a coin.
TEST(SkillBarTest, TheButtonShowsItsPriceWhileForSale) {
    // With no coins at all, the price must show whether or not the player can afford it.
    SkillBarRig bar(0);
    SpecialSkill& rocket = bar.rocket();
    ASSERT_TRUE(rocket.SellObjects->activeInHierarchy());
    const Engine::Transform* price = rocket.SellObjects->transform().Find("Price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->gameObject().GetComponent<Engine::UI::Text>()->text(), "100");
    EXPECT_NE(rocket.SellObjects->transform().Find("Coin"), nullptr);
    // The charge goes straight into the store without a purchase, so the button has to pick it up
    // from the level load.
    bar.rig.level().harness().store().SetInt("RocketSkill", 1);
    bar.LevelLoaded();
    EXPECT_FALSE(rocket.SellObjects->activeInHierarchy()) << "a held charge shows the amount instead";
}

TEST(SkillBarTest, TooFewCoinsSaysNoMoneySpendsNothingAndPunches) {
    SkillBarRig bar(99);
    Engine::Transform& button = bar.bomb().transform();
    bar.bomb().SellButtonClick();
    // The largest distance from scale 1 over ten frames is kept, because the punch moves the scale
    // back and forth and a single reading could catch it near 1.
    float swing = 0.0f;
    for (int i = 0; i < 10; ++i) {
        bar.rig.Step();
        swing = std::max(swing, std::abs(button.localScale().x - 1.0f));
    }
    EXPECT_EQ(bar.probe.lines, std::vector<std::string>{"info NO MONEY"});
    EXPECT_EQ(bar.Coins(), 99);
    EXPECT_EQ(bar.Stored("BombSkill"), -1);
    EXPECT_FALSE(bar.bomb().Active);
    EXPECT_GT(swing, 0.02f) << "the button punches";
}

TEST(SkillBarTest, TappingAHeldSkillArmsItAndSpendsTheCharge) {
    // No coins, so the arming tap can only be paid for with the charge, and the tap after it must
    // fail for lack of money.
    SkillBarRig bar(0);
    bar.rig.level().harness().store().SetInt("BombSkill", 1);
    bar.LevelLoaded();
    ASSERT_TRUE(bar.bomb().Active);

    bar.bomb().SellButtonClick();
    EXPECT_EQ(bar.probe.lines, std::vector<std::string>{"armed 5"});
    // The charge goes from 1 to 0 on arming, before any node is tapped.
    EXPECT_EQ(bar.Stored("BombSkill"), 0);
    EXPECT_FALSE(bar.bomb().Active);
    EXPECT_TRUE(bar.bomb().SellObjects->activeSelf());
    EXPECT_TRUE(bar.IndicatorShown());
    EXPECT_TRUE(bar.rig.selection().SpecialSkillActived());

    // No charge left: the next tap tries to buy.
    bar.bomb().SellButtonClick();
    EXPECT_EQ(bar.probe.lines.back(), "info NO MONEY");
}

TEST(SkillBarTest, TheArmedSkillIsPlacedOnTheTappedNode) {
    SkillBarRig bar(100);
    // The first tap spends the 100 coins on a charge and the second arms it.
    bar.bomb().SellButtonClick();
    bar.bomb().SellButtonClick();
    // Cleared here so that the count of one below covers just the placement.
    bar.rig.recorder().Clear();

    bar.rig.TapNode(1, 2);
    bar.rig.Step();
    EXPECT_EQ(bar.rig.NodeAt(1, 2).GetCandyObjectType(), CandyObjectType::BombCandy);
    EXPECT_EQ(bar.rig.recorder().Count(EventTypes::SpecialCandySkillUsed), 1);
    EXPECT_FALSE(bar.IndicatorShown());
    EXPECT_FALSE(bar.rig.selection().SpecialSkillActived());
}

TEST(SkillBarTest, ArmingASecondSkillReplacesTheFirstAndItsChargeIsLost) {
    // 200 coins pay for exactly one charge of each skill. Both are bought first and then armed in
    // turn, so the rocket is armed while the bomb is still waiting for a node.
    SkillBarRig bar(200);
    bar.bomb().SellButtonClick();
    bar.rocket().SellButtonClick();
    bar.bomb().SellButtonClick();
    bar.rocket().SellButtonClick();
    const std::string bought = "info BOUGHT! TAP IT TO USE";
    EXPECT_EQ(bar.probe.lines,
              (std::vector<std::string>{"spent 100", bought, "spent 100", bought, "armed 5", "armed 7"}));

    bar.rig.TapNode(2, 1);
    bar.rig.Step();
    EXPECT_EQ(bar.rig.NodeAt(2, 1).GetCandyObjectType(), CandyObjectType::RocketCandy);
    // Two charges are gone for one candy on the board: the bomb's was spent on arming and is not
    // returned when the rocket takes over.
    EXPECT_EQ(bar.Stored("BombSkill"), 0);
    EXPECT_EQ(bar.Stored("RocketSkill"), 0);
}

// Unlike a board that closes, a level load does not hand back an armed charge: the store stays at
// 0.
TEST(SkillBarTest, TheNextLevelLoadHidesTheIndicatorAndTheChargeStaysSpent) {
    SkillBarRig bar(100);
    bar.bomb().SellButtonClick();
    bar.bomb().SellButtonClick();
    ASSERT_TRUE(bar.IndicatorShown());

    bar.LevelLoaded();
    EXPECT_FALSE(bar.IndicatorShown());
    EXPECT_FALSE(bar.bomb().Active);
    EXPECT_EQ(bar.Stored("BombSkill"), 0);
}

// The board stops taking placements on the loss and at the start of the win
// sequence; in each state a skill can be in, a tap then changes nothing.
enum class SkillState { NoCharge, Held, Armed };

struct IdleCase {
    EventTypes closing;
    SkillState state;
    int storedCharge;  // after the board closed and the tap
};

class SkillBarIdleTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(SkillBarIdleTest, AClosedBoardLeavesTheBarIdle) {
    const IdleCase& c = GetParam();
    SkillBarRig bar(300);
    // The state is reached through real taps: one for Held, two for Armed. Either way one charge
    // is bought, so 300 coins become 200.
    if (c.state != SkillState::NoCharge) bar.bomb().SellButtonClick();
    if (c.state == SkillState::Armed) bar.bomb().SellButtonClick();
    bar.rig.Raise(c.closing);
    // Drops the lines from the setup taps, so that whatever is found later comes from taps on the
    // closed board.
    bar.probe.lines.clear();

    // Two taps, because on an open board a bar without a charge would buy on the first and arm on
    // the second; both steps must be blocked.
    bar.bomb().SellButtonClick();
    bar.bomb().SellButtonClick();
    EXPECT_TRUE(bar.probe.lines.empty()) << "nothing sold, armed or spent";
    EXPECT_EQ(bar.Coins(), c.state == SkillState::NoCharge ? 300 : 200);
    // For Armed the stored value runs 1 after buying, 0 after arming and 1 again once the board
    // closes. Without a purchase the key is still missing, hence -1.
    EXPECT_EQ(bar.Stored("BombSkill"), c.storedCharge) << "an armed charge that was never placed comes back";
    EXPECT_TRUE(bar.bomb().Idle);
    EXPECT_TRUE(bar.bomb().IdleObjects->activeSelf());
    EXPECT_TRUE(bar.rocket().IdleObjects->activeSelf());
    EXPECT_FALSE(bar.IndicatorShown());

    bar.LevelLoaded();
    EXPECT_FALSE(bar.bomb().IdleObjects->activeSelf()) << "the next level takes placements again";
    // A single tap shows what survived the closing: with no charge it buys, while a held or
    // returned charge is armed without spending coins.
    bar.bomb().SellButtonClick();
    const std::vector<std::string> again = c.state == SkillState::NoCharge
                                               ? std::vector<std::string>{"spent 100", "info BOUGHT! TAP IT TO USE"}
                                               : std::vector<std::string>{"armed 5"};
    EXPECT_EQ(bar.probe.lines, again);
}

// Both closing events must give the same result for each state, so the stored charges repeat as
// -1, 1, 1.
INSTANTIATE_TEST_SUITE_P(
    ClosingsAndStates, SkillBarIdleTest,
    ::testing::Values(IdleCase{EventTypes::LevelFail, SkillState::NoCharge, -1},
                      IdleCase{EventTypes::LevelFail, SkillState::Held, 1},
                      IdleCase{EventTypes::LevelFail, SkillState::Armed, 1},
                      IdleCase{EventTypes::WinGameAndRewardedStart, SkillState::NoCharge, -1},
                      IdleCase{EventTypes::WinGameAndRewardedStart, SkillState::Held, 1},
                      IdleCase{EventTypes::WinGameAndRewardedStart, SkillState::Armed, 1}));

// The limit of the refund: only a charge still waiting for a node comes back. Here the bomb's was
// replaced and the rocket's was placed, so both stay at 0 after the closing.
TEST(SkillBarTest, APlacedOrReplacedChargeIsNotGivenBackWhenTheBoardCloses) {
    SkillBarRig bar(300);
    bar.bomb().SellButtonClick();
    bar.rocket().SellButtonClick();
    bar.bomb().SellButtonClick();
    bar.rocket().SellButtonClick();  // replaces the armed bomb
    bar.rig.TapNode(1, 2);
    bar.rig.Step();
    ASSERT_EQ(bar.rig.NodeAt(1, 2).GetCandyObjectType(), CandyObjectType::RocketCandy);

    bar.rig.Raise(EventTypes::WinGameAndRewardedStart);
    EXPECT_EQ(bar.Stored("BombSkill"), 0);
    EXPECT_EQ(bar.Stored("RocketSkill"), 0);
}

}  // namespace
}  // namespace TwirlTests
