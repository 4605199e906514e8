/*
 * Checks delayed actions, repeating timers and the easing of the time scale by running a world for
 * chosen spans and looking at what has fired. Delays count game time, so a scale of 0 holds them,
 * while the easing of the scale itself runs in real time. Most spans stop a little before or after
 * the moment of interest, because actions run on frames and not at exact times.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "framework/timing/Delayer.h"
#include "framework/timing/TimeManager.h"
#include "framework/timing/TimerUtils.h"

namespace {

using Zu::Utility::Delayer;

// Tells whether a cancelled id is still waiting in the shared list to be matched with its delay.
bool Listed(int id) {
    const auto& list = Delayer::cancelledDelays;
    return std::find(list.begin(), list.end(), id) != list.end();
}

class DelayerTest : public ::testing::Test {
protected:
    // The list is static and outlives a test, so ids left in it would reach the next one. Clearing
    // it at both ends also protects tests outside this fixture.
    DelayerTest() { Delayer::cancelledDelays.clear(); }
    ~DelayerTest() override { Delayer::cancelledDelays.clear(); }

    Engine::World world;
    int runs = 0;
};

TEST_F(DelayerTest, RunsOnceWhenTheGameTimeReachesItsEnd) {
    Delayer::Delay(0.5f, [&] { ++runs; });
    // 0.45 s is short of the 0.5 s delay and the next 0.1 s goes past it. The last second shows
    // that the action does not repeat.
    world.RunFor(0.45);
    EXPECT_EQ(runs, 0);
    world.RunFor(0.1);
    EXPECT_EQ(runs, 1);
    world.RunFor(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayerTest, NoDurationRunsBeforeDelayReturns) {
    // With nothing to wait for, the action runs inside the call, before the caller has the id. A
    // negative duration is treated like zero.
    Delayer::Delay(0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    Delayer::Delay(-1.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayerTest, WaitsInGameTimeSoAStoppedClockHoldsIt) {
    Delayer::Delay(0.2f, [&] { ++runs; });
    Engine::Time::SetTimeScale(0.0f);
    world.RunFor(2.0);
    EXPECT_EQ(runs, 0);
    // The two stopped seconds count for nothing, so the full 0.2 s is still to be waited.
    Engine::Time::SetTimeScale(1.0f);
    world.RunFor(0.25);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayerTest, CancelledDelayNeverRunsAndItsIdLeavesTheListWhenItExpires) {
    const int id = Delayer::Delay(0.3f, [&] { ++runs; });
    Delayer::CancelDelay(id);
    // Cancelling twice must list the id once, since a second entry could stay behind after the
    // delay has expired.
    Delayer::CancelDelay(id);
    EXPECT_EQ(Delayer::cancelledDelays, std::vector<int>{id});
    world.RunFor(0.2);
    // At 0.2 s of 0.3 s the id must still be there, as the delay has not reached its end. At 0.4 s
    // the delay has expired without running its action and has taken the id away.
    EXPECT_TRUE(Listed(id));
    world.RunFor(0.2);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Listed(id));
}

TEST_F(DelayerTest, CancellingOneOfTwoLeavesTheOther) {
    int first = 0;
    int second = 0;
    // Both end at the same moment, so the cancel has to go by id and not by time.
    const int a = Delayer::Delay(0.2f, [&] { ++first; });
    const int b = Delayer::Delay(0.2f, [&] { ++second; });
    EXPECT_NE(a, b);
    Delayer::CancelDelay(a);
    world.RunFor(0.3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DelayerTest, IdCancelledAfterItsDelayRanStaysListed) {
    const int id = Delayer::Delay(0.1f, [&] { ++runs; });
    world.RunFor(0.2);
    // No waiting delay is left to take this id out again, so it stays until something clears the
    // list.
    Delayer::CancelDelay(id);
    world.RunFor(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Listed(id));
}

// More delays waiting at once than the slots made up front, and delays
// started from a delay's action: each runs once, at its own time.
TEST_F(DelayerTest, ManyDelaysAtOnceAndOnesStartedByAnActionEachRunOnceOnTime) {
    constexpr int kDelays = 40;
    // One extra slot is for the delay started by the first action. The value -1 means "not run
    // yet", which lets the action notice a second run.
    std::vector<double> ranAt(kDelays + 1, -1.0);
    for (int i = 0; i < kDelays; ++i) {
        // `i` is captured by value, because the loop variable has ended by the time the action
        // runs. The delays end at 0.05 s, 0.10 s and so on up to 2.0 s.
        Delayer::Delay(0.05f * static_cast<float>(i + 1), [&, i] {
            EXPECT_LT(ranAt[i], 0.0) << "delay " << i << " ran twice";
            ranAt[i] = Engine::Time::time();
            if (i == 0) Delayer::Delay(0.5f, [&] { ranAt[kDelays] = Engine::Time::time(); });
        });
    }
    world.RunFor(3.0);
    for (int i = 0; i < kDelays; ++i) EXPECT_NEAR(ranAt[i], 0.05 * (i + 1), 0.02) << "delay " << i;
    // The first action runs at 0.05 s and starts a delay of 0.5 s, which gives 0.55 s.
    EXPECT_NEAR(ranAt[kDelays], 0.55, 0.02) << "the delay started by the first one";
}

TEST(TimerUtils, DelayRunsOnceAndDisposeCancels) {
    Engine::World world;
    int fired = 0;
    int cancelled = 0;
    Zu::Utility::TimerUtils::Delay(0.3f, [&] { ++fired; });
    // Disposing of the handle cancels the delay. The call above drops its handle without doing so
    // and must still fire, so letting go of a handle cancels nothing.
    Zu::Utility::TimerUtils::Delay(0.3f, [&] { ++cancelled; }).Dispose();
    world.RunFor(0.25);
    EXPECT_EQ(fired, 0);
    world.RunFor(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(TimerUtils, IntervalTicksEveryPeriodUntilItsObjectIsDestroyed) {
    Engine::World world;
    Engine::GameObject* owner = Engine::GameObject::Create("Owner");
    int ticks = 0;
    int delayed = 0;
    Zu::Utility::TimerUtils::Interval(0.25f, [&] { ++ticks; }, *owner);
    Zu::Utility::TimerUtils::Delay(2.0f, [&] { ++delayed; }, *owner);
    // Ticks fall at 0.25, 0.5, 0.75 and 1.0 s, so four have happened by 1.1 s. The 2 s delay has
    // 0.9 s left when its owner is destroyed.
    world.RunFor(1.1);
    EXPECT_EQ(ticks, 4);
    Engine::Destroy(owner);
    world.RunFor(2.0);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(delayed, 0);
}

TEST(TimeManager, EasesTheTimeScaleInRealTime) {
    Engine::World world;
    // The tween slows the very clock the game runs on. If it counted game time it would slow
    // itself down and might never reach 0.
    TimeManager::SetTime(0.0f, 0.3f, Engine::Ease::OutCirc);
    world.RunFor(0.15);
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
    EXPECT_LT(Engine::Time::timeScale(), 1.0f);
    world.RunFor(0.25);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "reached although it stopped game time";
}

TEST(TimeManager, TheLastCallWins) {
    Engine::World world;
    TimeManager::SetTime(0.0f, 0.3f, Engine::Ease::OutCirc);
    world.RunFor(0.1);
    // Without a duration the scale is set at once. Had the earlier tween gone on, it would have
    // pulled the scale to 0 within the following half second.
    TimeManager::SetTime(1.0f);
    world.RunFor(0.5);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "an immediate set stops the tween";

    TimeManager::SetTime(0.0f, 1.0f, Engine::Ease::Linear);
    world.RunFor(0.2);
    TimeManager::SetTime(0.5f, 0.3f, Engine::Ease::OutCirc);
    // Long enough for both tweens to end. The replaced one would have finished later, at 0, so
    // reading 0.5 shows that it was dropped.
    world.RunFor(1.5);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f) << "a new tween replaces the running one";
}

}  // namespace
