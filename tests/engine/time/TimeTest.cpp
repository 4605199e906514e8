/*
 * Drives the engine frame by frame and compares the scaled, unscaled and fixed clocks with the
 * frame times fed in. A watcher component records what the clocks answer from inside the engine's
 * callbacks, while the tests read them between frames. The clocks are reached through static
 * calls, so tests that need a fresh start for each case build a local harness, whose counts begin
 * at zero.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

using Engine::Time;

namespace {

// Counts frame calls and notes what the clocks say inside them.
class ClockWatcher : public Engine::Behaviour {
public:
    int fixedUpdates = 0;
    int updates = 0;
    std::vector<double> fixedTimes;
    std::vector<float> fixedDeltas;

    void FixedUpdate() override {
        ++fixedUpdates;
        // Read here and not after the frame, because Time answers with the fixed clock only while
        // a fixed step runs.
        fixedTimes.push_back(Time::time());
        fixedDeltas.push_back(Time::deltaTime());
    }
    void Update() override { ++updates; }
};

class TimeTest : public ::testing::Test {
protected:
    // The harness member is constructed before this body runs, so a world exists when the object
    // is created.
    TimeTest() { watcher = Engine::GameObject::Create("clock")->AddComponent<ClockWatcher>(); }

    Engine::Harness harness;
    ClockWatcher* watcher = nullptr;
};

TEST_F(TimeTest, FramesAdvanceEveryClockTogether) {
    EXPECT_EQ(Time::frameCount(), 0u);
    harness.Step(90);
    EXPECT_EQ(Time::frameCount(), 90u);
    EXPECT_NEAR(Time::time(), 1.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.5, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, TimeScaleSlowsGameTimeOnly) {
    harness.Step(60);
    Time::SetTimeScale(0.5f);
    // 60 frames at full speed give 1 s and 60 at half speed 0.5 s, so game time reads 1.5 s while
    // unscaled time reads 2 s.
    harness.Step(60);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_NEAR(Time::time(), 1.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, TimeScaleZeroStopsGameTimeAndFixedStepsButNotFrames) {
    harness.Step(30);
    const double before = Time::time();
    const int fixedBefore = watcher->fixedUpdates;
    const int updatesBefore = watcher->updates;
    Time::SetTimeScale(0.0f);
    harness.Step(60);
    // Exact equality is intended: a frame at scale zero must add nothing at all, not merely
    // little.
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(watcher->fixedUpdates, fixedBefore);
    EXPECT_EQ(watcher->updates, updatesBefore + 60);
    EXPECT_NEAR(Time::unscaledTime(), 1.5, 1e-5);

    Time::SetTimeScale(1.0f);
    harness.Step(30);
    EXPECT_NEAR(Time::time(), before + 0.5, 1e-5) << "game time resumes where it stopped";
}

TEST_F(TimeTest, ANegativeTimeScaleCountsAsZero) {
    Time::SetTimeScale(-2.0f);
    harness.Step(10);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Time::time(), 0.0);
}

struct FixedStepCase {
    float frameTime;
    int frames;
    float timeScale;
    int fixedSteps;
};

TEST_F(TimeTest, FixedStepsOfTwoHundredthsFitTheElapsedGameTime) {
    // Steps are the whole multiples of 0.02 s in the total game time, and the remainder carries
    // over. One frame of 0.05 s gives 2 steps and leaves 0.01 s, so the second frame gives 3 more,
    // 5 in all.
    const FixedStepCase cases[] = {
        {1.0f / 60, 1, 1.0f, 0},   {1.0f / 60, 2, 1.0f, 1},   {1.0f / 60, 3, 1.0f, 2},   {1.0f / 60, 6, 1.0f, 5},
        {1.0f / 60, 60, 1.0f, 50}, {1.0f / 60, 600, 1.0f, 500}, {1.0f / 60, 60, 0.5f, 25}, {0.05f, 1, 1.0f, 2},
        {0.05f, 2, 1.0f, 5},       {0.02f, 100, 1.0f, 100},     {1.0f / 30, 30, 2.0f, 100},
    };
    for (const FixedStepCase& c : cases) {
        Engine::Harness local;
        auto* counter = Engine::GameObject::Create("counter")->AddComponent<ClockWatcher>();
        Time::SetTimeScale(c.timeScale);
        // Start runs before the first frame's fixed steps, so all are counted.
        for (int i = 0; i < c.frames; ++i) local.world().Frame(c.frameTime);
        EXPECT_EQ(counter->fixedUpdates, c.fixedSteps)
            << c.frames << " frames of " << c.frameTime << " s at scale " << c.timeScale;
    }
}

TEST_F(TimeTest, InsideAFixedStepTimeAnswersTheFixedClock) {
    harness.Step(6);
    // Six frames make 0.1 s, hence five steps at 0.02 to 0.10 s. The assert also stops the test
    // before the loop could index past a shorter list.
    ASSERT_EQ(watcher->fixedUpdates, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(watcher->fixedTimes[static_cast<std::size_t>(i)], 0.02 * (i + 1), 1e-6);
        EXPECT_FLOAT_EQ(watcher->fixedDeltas[static_cast<std::size_t>(i)], Time::fixedDeltaTime());
    }
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeTest, ALongFrameIsCappedInGameTime) {
    // Uncapped, 2 s would be 100 fixed steps. The 16 expected ones cover 0.32 s of capped game
    // time, while unscaled time still takes the full 2 s.
    harness.world().Frame(2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumDeltaTime);
    EXPECT_NEAR(Time::time(), Time::kMaximumDeltaTime, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-6);
    EXPECT_EQ(watcher->fixedUpdates, 16) << "a hitch must not run a hundred fixed steps";
}

struct RunForCase {
    double seconds;
    std::uint64_t frames;
};

TEST_F(TimeTest, RunForRunsWholeFramesUntilTheTimeHasPassed) {
    // Partial frames round up: 2.51 s is 150.6 frames and runs 151, 0.01 s still runs one, and
    // zero seconds runs none.
    const RunForCase cases[] = {{1.0, 60}, {0.5, 30}, {0.01, 1}, {0.0, 0}, {2.51, 151}};
    for (const RunForCase& c : cases) {
        Engine::Harness local;
        local.RunFor(c.seconds);
        EXPECT_EQ(Time::frameCount(), c.frames) << c.seconds << " s";
    }
}

TEST_F(TimeTest, FrameRateSettingsAreKept) {
    EXPECT_EQ(Time::targetFrameRate(), -1) << "no cap until the game asks for one";
    Time::SetTargetFrameRate(60);
    Time::SetVSyncCount(0);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(Time::vSyncCount(), 0);
}

}  // namespace
