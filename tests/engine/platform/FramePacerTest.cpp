#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

using Engine::FramePacer;

namespace {

// Ticks of a display at `hz` for one second; returns how many ran a frame.
int FramesInASecond(FramePacer& pacer, double hz, int target, double startMs = 0.0) {
    int frames = 0;
    for (int tick = 0; tick < static_cast<int>(hz); ++tick)
        if (pacer.Due(startMs + tick * 1000.0 / hz, target)) ++frames;
    return frames;
}

}  // namespace

TEST(FramePacer, CapsFastDisplaysAtTheTargetAndRunsSlowOnesOnEveryTick) {
    struct Case {
        double hz;
        int target;
        int frames;
    };
    const Case cases[] = {
        {60.0, 60, 60},    // every tick
        {120.0, 60, 60},   // every other tick
        {90.0, 60, 60},    // two ticks in three
        {30.0, 60, 30},    // slower than the target: every tick
        {120.0, 0, 120},   // no target: every tick
        {120.0, -1, 120},  // the engine's "not set"
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        EXPECT_EQ(FramesInASecond(pacer, c.hz, c.target), c.frames) << c.hz << " Hz, target " << c.target;
    }
}

TEST(FramePacer, AFrameLastsFromTheLastFrameThatRan) {
    FramePacer pacer;
    ASSERT_TRUE(pacer.Due(1000.0, 60));
    EXPECT_FLOAT_EQ(pacer.frameSeconds(), FramePacer::kFirstFrame);
    EXPECT_FALSE(pacer.Due(1008.3, 60));
    ASSERT_TRUE(pacer.Due(1016.7, 60));
    EXPECT_NEAR(pacer.frameSeconds(), 0.0167, 1e-6);
    // Ticks that come a little early or late still each run a frame.
    ASSERT_TRUE(pacer.Due(1032.2, 60));
    ASSERT_TRUE(pacer.Due(1050.0, 60));
    EXPECT_NEAR(pacer.frameSeconds(), 0.0178, 1e-6);
}

TEST(FramePacer, AfterAStallItRunsOneLongFrameAndThenPacesAgain) {
    FramePacer pacer;
    EXPECT_EQ(FramesInASecond(pacer, 120.0, 60), 60);
    // A hidden tab: no ticks for five seconds.
    ASSERT_TRUE(pacer.Due(6000.0, 60));
    EXPECT_NEAR(pacer.frameSeconds(), 5.0, 0.02) << "one frame spans the stall";
    EXPECT_EQ(FramesInASecond(pacer, 120.0, 60, 6000.0 + 1000.0 / 120.0), 60) << "no burst of catch-up frames";
}

TEST(FramePacer, ARestartLetsNoneOfThePauseIntoTheNextFrame) {
    FramePacer pacer;
    EXPECT_EQ(FramesInASecond(pacer, 60.0, 60), 60);
    pacer.Restart();
    // Shown again after five seconds hidden.
    ASSERT_TRUE(pacer.Due(6000.0, 60));
    EXPECT_FLOAT_EQ(pacer.frameSeconds(), FramePacer::kFirstFrame);
    EXPECT_FALSE(pacer.Due(6008.0, 60)) << "paced from the restart";
    ASSERT_TRUE(pacer.Due(6016.7, 60));
    EXPECT_NEAR(pacer.frameSeconds(), 0.0167, 1e-6);
}
