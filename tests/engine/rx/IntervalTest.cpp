/*
 * Checks when Rx::Interval ticks, how it catches up in long frames, and how it ends: by its count,
 * by disposal or with its owner. Frames() steps the world by 1/64 s, which a float holds exactly,
 * so ticks can be predicted to the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "tests/engine/rx/RxTestSupport.h"

using namespace Engine;

using RxInterval = RxWorld;

TEST_F(RxInterval, FirstTickComesOnePeriodAfterTheStart) {
    std::vector<std::uint64_t> frames;
    // 0.25 s is 16 frames, so the ticks fall on frames 16, 32 and 48, and the third ends the
    // interval.
    const Subscription s = Rx::Interval(0.25, 3, *host, [&] { frames.push_back(Time::frameCount()); });
    Frames(100);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{16, 32, 48}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(RxInterval, AShortPeriodDeliversEveryDueTickInTheSameFrame) {
    // The board's start fill: 64 ticks of 0.0025 s in frames of 1/60 s.
    int ticks = 0;
    const Subscription s = Rx::Interval(0.0025, 64, *host, [&] { ++ticks; });
    for (int frame = 1; frame <= 12; ++frame) {
        world.Frame(1.0f / 60.0f);
        const double now = world.clock().time;
        // The first frame reaches 0.0167 / 0.0025 = 6.67, so 6 ticks are due. Frame 10 would reach
        // 66, which the count cuts to 64.
        const int due = std::min(64, static_cast<int>(std::floor(now / 0.0025 + 1e-6)));
        EXPECT_EQ(ticks, due) << "frame " << frame;
    }
    EXPECT_EQ(ticks, 64);
    EXPECT_FALSE(s.IsActive());
    Frames(30);
    EXPECT_EQ(ticks, 64);
}

TEST_F(RxInterval, RoundedFrameTimesDoNotHoldATickBack) {
    // 0.0025f is a hair under 0.0025: without the tolerance every tick
    // would slip into the following frame.
    int ticks = 0;
    Rx::Interval(0.0025, 16, *host, [&] { ++ticks; });
    for (int frame = 1; frame <= 16; ++frame) {
        world.Frame(0.0025f);
        ASSERT_EQ(ticks, frame);
    }
}

TEST_F(RxInterval, RunsForeverUntilDisposedEvenFromItsOwnTick) {
    Subscription s;
    int ticks = 0;
    // The callback captures s by reference because the handle is only assigned after the callback
    // has been made.
    s = Rx::Interval(0.125, Rx::kForever, *host, [&] {
        if (++ticks == 5) s.Dispose();
    });
    Frames(200);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(RxInterval, EndsWithItsOwnerBetweenTicks) {
    int ticks = 0;
    Rx::Interval(0.25, 4, *host, [&] { ++ticks; });
    // 40 frames cover the ticks at 16 and 32. Enabling the host again does not bring back the one
    // due at 48.
    Frames(40);
    host->SetEnabled(false);
    host->SetEnabled(true);
    Frames(60);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RxInterval, ANonPositivePeriodOrZeroCountMakesNothing) {
    int ticks = 0;
    // Each of these returns a handle that is inactive from the start.
    const Subscription a = Rx::Interval(0.0, 3, *host, [&] { ++ticks; });
    const Subscription b = Rx::Interval(-1.0, 3, *host, [&] { ++ticks; });
    const Subscription c = Rx::Interval(0.1, 0, *host, [&] { ++ticks; });
    Frames(64);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive());
}
