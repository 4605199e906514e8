/*
 * Checks the static EventRunner helpers, which turn a plain call into an event on the hub's bus.
 * Each test boots the hub and registers a listener before it calls a helper, then inspects the
 * record that arrived. The spending test follows the event further, to the currency table, whose
 * reaction lowers the balance and updates the store.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventRunner.h"
#include "framework/events/IntArgs.h"
#include "framework/events/Vector3Args.h"
#include "tests/framework/HubHarness.h"
#include "ui/currency/CurrencyManager.h"

namespace {

using TwirlTests::Listener;
using Zu::Managers::Events::CurrencyArgs;
using Zu::Managers::Events::EventRunner;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::IntArgs;
using Zu::Managers::Events::Vector3Args;
using Log = std::vector<std::string>;

class EventRunnerTest : public TwirlTests::HubTest {
protected:
    Log log;
    Listener listener{log, "heard"};
};

TEST_F(EventRunnerTest, LevelStartCarriesTheStoredLevel) {
    Boot();
    int heard = -1;
    // Casting to a reference makes a record of another type throw std::bad_cast instead of leaving
    // heard unchanged.
    listener.react = [&](Zu::Managers::Events::EventArgs* args) { heard = dynamic_cast<IntArgs&>(*args).value; };
    Bus().Register(EventTypes::LevelStart, listener.handler(), false);

    EventRunner::LevelStart();
    EXPECT_EQ(heard, 0) << "no stored Level";
    // Changed after Boot without booting again, so the second raise shows that the level is read
    // anew and not remembered.
    Store().SetInt("Level", 4);
    EventRunner::LevelStart();
    EXPECT_EQ(heard, 4);
}

TEST_F(EventRunnerTest, StationaryCallsTheOnStationaryListOnly) {
    Boot();
    Listener table{log, "table"};
    Bus().RegisterOnStationary(listener.handler(), false);
    Bus().Register(EventTypes::OnStationary, table.handler(), false);
    Vector3Args at(1.0f, 0.0f, 2.0f);
    EventRunner::Stationary(&at);
    EXPECT_EQ(log, (Log{"heard"}));
    EXPECT_EQ(listener.lastArgs, &at);
}

// Holds the balance before a spend of 100, the expected answer, and the balance expected
// afterwards.
struct SpendCase {
    int held;
    bool spent;
    int left;
};

class SpendCurrencyTest : public EventRunnerTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendCurrencyTest, RaisesCurrencySpentOnlyWhenAffordable) {
    Zu::Managers::CurrencyManager table;
    table.currencies.resize(1);
    // Stored ahead of Boot because the table takes its balance from the store, under Currency
    // followed by the index.
    Store().SetInt("Currency0", GetParam().held);
    Boot([&](Zu::Managers::MainManager& h) { h.currencyManager = &table; });
    std::vector<CurrencyArgs> raised;
    listener.react = [&](Zu::Managers::Events::EventArgs* args) {
        // Copied out, so that the checks after the call do not depend on how long the record
        // lives.
        raised.push_back(dynamic_cast<CurrencyArgs&>(*args));
    };
    Bus().Register(EventTypes::CurrencySpent, listener.handler(), false);

    EXPECT_EQ(EventRunner::SpendCurrency(0, 100, false), GetParam().spent);

    ASSERT_EQ(raised.size(), GetParam().spent ? 1u : 0u);
    if (GetParam().spent) {
        EXPECT_EQ(raised[0].currencyId, 0);
        EXPECT_EQ(raised[0].changeAmount, 100);
        EXPECT_FALSE(raised[0].addIncrementally);
    }
    EXPECT_EQ(table.currencies[0].currencyAmount, GetParam().left) << "the table subtracts in its reaction";
    EXPECT_EQ(Store().GetInt("Currency0", -1), GetParam().left);
}

// The values sit around the price of 100: 99 is one short and stays 99, 100 is just enough and
// leaves 0, and 250 leaves 150.
INSTANTIATE_TEST_SUITE_P(Coins, SpendCurrencyTest,
                         ::testing::Values(SpendCase{99, false, 99}, SpendCase{100, true, 0},
                                           SpendCase{250, true, 150}));

}  // namespace
