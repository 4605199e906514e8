#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/sdl/PresentPacer.h"

using Engine::FramePacer;
using Engine::PresentPacer;

namespace {

constexpr double kPeriodMs = 1000.0 / 60.0;

// The desktop loop on a clock of its own: each frame begins (its logic),
// takes its work's time and, when it draws, is shown.
struct PacedLoop {
    struct Frame {
        double workMs;
        bool drawn = true;
    };

    double now = 1000.0;
    int sleeps = 0;
    PresentPacer pacer{[this] { return now; },
                       [this](double ms) {
                           ++sleeps;
                           now = std::max(now, ms);
                       }};
    std::vector<double> shown;  // when each drawn frame reached the screen
    std::vector<double> begun;  // when each frame's logic began
    std::vector<float> deltas;  // the frame times the game was given

    void Run(const std::vector<Frame>& frames, int targetFps = 60) {
        for (const Frame& frame : frames) {
            deltas.push_back(pacer.BeginFrame(targetFps));
            begun.push_back(now);
            now += frame.workMs;
            if (!frame.drawn) continue;
            pacer.BeforeShow(targetFps);
            shown.push_back(now);
        }
    }
    std::vector<double> Intervals(const std::vector<double>& times, std::size_t from = 1) const {
        std::vector<double> gaps;
        for (std::size_t i = std::max<std::size_t>(from, 1); i < times.size(); ++i)
            gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }
};

std::vector<PacedLoop::Frame> Drawn(std::initializer_list<double> works) {
    std::vector<PacedLoop::Frame> frames;
    for (double work : works) frames.push_back({work, true});
    return frames;
}

}  // namespace

TEST(PresentPacer, DrawnFramesReachTheScreenAPeriodApartHoweverLongEachTookToDraw) {
    // Work that changes from frame to frame (a background step, a burst of
    // particles) moves a frame's end, not the moment it is shown.
    PacedLoop loop;
    loop.Run(Drawn({3.0, 12.0, 2.0, 15.0, 1.0, 9.0, 14.5, 0.5, 11.0, 4.0}));
    ASSERT_EQ(loop.shown.size(), 10u);
    for (double gap : loop.Intervals(loop.shown)) EXPECT_NEAR(gap, kPeriodMs, 1e-6) << "a drawn frame shown off the period";
}

TEST(PresentPacer, TheFirstFrameIsShownAtOnceAndAdvancesTheGameByAFirstFrame) {
    PacedLoop loop;
    loop.Run(Drawn({40.0}));
    EXPECT_EQ(loop.sleeps, 0);
    EXPECT_DOUBLE_EQ(loop.shown.front(), 1040.0);
    EXPECT_FLOAT_EQ(loop.deltas.front(), FramePacer::kFirstFrame);
}

TEST(PresentPacer, ALateFrameIsMadeUpByTheNextAndOneOverAPeriodLateStartsTheGridAgain) {
    struct Case {
        const char* what;
        double lateWork;
        double nextGap;  // from the late frame's showing to the next one's
    };
    const Case cases[] = {
        // Shown 5 ms after its turn; the next keeps the grid, 11.7 ms later.
        {"a little late", kPeriodMs + 5.0, kPeriodMs - 5.0},
        // Late past the next turn too: no burst of frames to catch up.
        {"over a period late", 3 * kPeriodMs, kPeriodMs},
    };
    for (const Case& c : cases) {
        PacedLoop loop;
        loop.Run(Drawn({4.0, 4.0, c.lateWork, 4.0, 4.0, 4.0}));
        ASSERT_EQ(loop.shown.size(), 6u) << c.what;
        EXPECT_NEAR(loop.shown[2] - loop.shown[1], c.lateWork, 1e-9) << c.what << ": shown as soon as it is drawn";
        EXPECT_NEAR(loop.shown[3] - loop.shown[2], c.nextGap, 1e-6) << c.what;
        for (double gap : loop.Intervals(loop.shown, 4)) EXPECT_NEAR(gap, kPeriodMs, 1e-6) << c.what;
    }
}

TEST(PresentPacer, FramesThatShowNothingStillBeginAPeriodApart) {
    // A still screen after the game's first frame: the logic runs at the
    // target rate and the loop sleeps.
    PacedLoop loop;
    std::vector<PacedLoop::Frame> frames(30, {0.5, false});
    frames[0] = {30.0, true};
    frames[10] = {6.0, true};  // one change, drawn in between
    loop.Run(frames);
    EXPECT_EQ(loop.shown.size(), 2u);
    const std::vector<double> gaps = loop.Intervals(loop.begun, 2);
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], kPeriodMs, 1e-6) << "frame " << i + 2 << " began off the period";
    // One sleep for each frame's turn but the first's (shown at once) and the
    // last's (taken when a next frame begins).
    EXPECT_EQ(loop.sleeps, 28);
}

TEST(PresentPacer, TheGameAdvancesByTheRealTimeBetweenTheBeginningsOfFrames) {
    PacedLoop loop;
    std::vector<PacedLoop::Frame> frames = Drawn({3.0, 25.0, 2.0, 60.0, 1.0});
    frames.push_back({0.5, false});
    frames.push_back({0.5, false});
    loop.Run(frames);
    for (std::size_t i = 1; i < loop.begun.size(); ++i)
        EXPECT_NEAR(loop.deltas[i], (loop.begun[i] - loop.begun[i - 1]) / 1000.0, 1e-6) << "frame " << i;
}

TEST(PresentPacer, NothingWaitsWithoutATargetOrWhenTheLoopKeepsItsOwnClock) {
    PacedLoop uncapped;
    uncapped.Run(Drawn({1.0, 1.0, 1.0}), 0);
    uncapped.Run({{1.0, false}, {1.0, false}}, -1);
    EXPECT_EQ(uncapped.sleeps, 0);
    EXPECT_NEAR(uncapped.now, 1005.0, 1e-9);

    // A screenshot run shows frames without asking for frame times.
    PacedLoop own;
    for (int frame = 0; frame < 5; ++frame) own.pacer.BeforeShow(60);
    EXPECT_EQ(own.sleeps, 0);
}
