#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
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
    Engine::RunLimits limits;
    std::uint64_t frames;
};

TEST(FrameLoopTest, TheHeadlessLoopStopsAtItsLimitAndQuits) {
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
            if (Engine::Time::frameCount() == 4) Engine::World::Current().Quit();
        }
    };
    Engine::Harness harness;
    auto* quitter = Engine::GameObject::Create("quitter")->AddComponent<Quitter>();
    Engine::HeadlessBackend backend;
    EXPECT_EQ(Engine::RunFrameLoop(harness.world(), backend, {}), 4u);
    EXPECT_EQ(quitter->quits, 1);
}

}  // namespace
