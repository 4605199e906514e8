/*
 * Drives the frame loop with backends that need no window and checks how many frames run and what
 * ends them. Components in the harness's world record the quit message or ask for the quit
 * themselves, and the loop's own result is compared with the engine's frame counter. The limit
 * cases depend on a new harness starting that counter from zero.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace {

class QuitCounter : public Engine::Behaviour {
public:
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

struct LimitCase {
    // Written as frames, then seconds; a zero switches that limit off.
    Engine::RunLimits limits;
    std::uint64_t frames;
};

TEST(FrameLoopTest, TheHeadlessLoopStopsAtItsLimitAndQuits) {
    // Whichever limit is reached first ends the loop. Headless frames last 1/60 s, so 0.5 s gives
    // 30 frames; {5, 1.0} stops at 5, long before the 60 frames of a full second, and {120, 0.25}
    // stops at 15.
    const LimitCase cases[] = {{{10, 0.0}, 10}, {{0, 0.5}, 30}, {{5, 1.0}, 5}, {{120, 0.25}, 15}};
    for (const LimitCase& c : cases) {
        Engine::Harness harness;
        auto* counter = Engine::GameObject::Create("counter")->AddComponent<QuitCounter>();
        Engine::HeadlessBackend backend;
        EXPECT_EQ(Engine::RunFrameLoop(harness.world(), backend, c.limits), c.frames);
        EXPECT_EQ(Engine::Time::frameCount(), c.frames);
        EXPECT_TRUE(harness.world().quitting());
        EXPECT_EQ(counter->quits, 1);
    }
}

TEST(FrameLoopTest, AQuitFromTheGameEndsTheLoopWithoutASecondQuit) {
    class Quitter : public QuitCounter {
    public:
        void Update() override {
            // The quit comes in the middle of frame 4, and that frame still counts: the loop
            // returns 4, not 3.
            if (Engine::Time::frameCount() == 4) Engine::World::Current().Quit();
        }
    };
    Engine::Harness harness;
    auto* quitter = Engine::GameObject::Create("quitter")->AddComponent<Quitter>();
    Engine::HeadlessBackend backend;
    EXPECT_EQ(Engine::RunFrameLoop(harness.world(), backend, {}), 4u);
    EXPECT_EQ(quitter->quits, 1);
}

// What a page's loop sees, one tick at a time: a frame and its time, until
// the backend closes, after which no frame runs.
TEST(FrameLoopTest, OneFrameRunsUntilTheBackendCloses) {
    class Closing : public Engine::Backend {
    public:
        bool open = true;
        int presents = 0;
        bool PollEvents(Engine::World&) override { return open; }
        float NextFrameDelta() override { return 1.0f / 60.0f; }
        void Present(Engine::World&) override { ++presents; }
    };
    Engine::Harness harness;
    Closing backend;
    EXPECT_EQ(Engine::RunFrame(harness.world(), backend), 1.0f / 60.0f);
    EXPECT_EQ(Engine::RunFrame(harness.world(), backend), 1.0f / 60.0f);
    backend.open = false;
    // A closed backend yields no frame time, and both counts below stay at the two frames already
    // run.
    EXPECT_EQ(Engine::RunFrame(harness.world(), backend), std::nullopt);
    EXPECT_EQ(Engine::Time::frameCount(), 2u);
    EXPECT_EQ(backend.presents, 2);
}

}  // namespace
