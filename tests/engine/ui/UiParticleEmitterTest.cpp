/*
 * Plays bursts of interface particles and checks how many live, when they complete and where they
 * are drawn. The fixture counts completions through the emitter's event and reads positions from
 * the quads the canvas would draw, one for each live particle. Simulated time moves only when a
 * test runs the world, so each wait is chosen to fall just before or just after an expected
 * moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiParticleEmitter.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

class Emitter : public UiFixture {
protected:
    UiParticleEmitter& MakeEmitter(const UiParticleEmitter::Settings& settings) {
        // The offset of -400 from the canvas centre puts the emitter at (540, 960 - 400) = (540,
        // 560), where new particles are expected.
        auto* emitter = Element("Coins", canvas, {0.5f, 0.5f}, {0, -400}, {10, 10})
                            .gameObject()
                            .AddComponent<UiParticleEmitter>();
        emitter->SetSettings(settings);
        emitter->onParticleComplete().AddListener([this] { ++completed; });
        return *emitter;
    }
    std::vector<glm::vec2> Centres() {
        std::vector<glm::vec2> out;
        // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even for a
        // rotated quad.
        for (const auto& q : canvas.BuildDrawList().quads())
            out.push_back((q.corners[0].position + q.corners[2].position) * 0.5f);
        return out;
    }

    Canvas& canvas = MakeCanvas();
    int completed = 0;
};

TEST_F(Emitter, EachParticleCompletesOnceAtTheEndOfItsLife) {
    UiParticleEmitter::Settings s;
    s.burstCount = 5;
    s.maxParticles = 8;
    s.lifetime = {0.5f, 1.0f};
    UiParticleEmitter& emitter = MakeEmitter(s);
    emitter.Play();
    emitter.Play();  // only three slots left
    EXPECT_EQ(emitter.aliveCount(), 8);
    ASSERT_EQ(Centres().size(), 8u);
    for (const glm::vec2& c : Centres()) EXPECT_EQ(c, glm::vec2(540, 560));  // born at the emitter
    // 0.45 s is below the shortest life of 0.5 s, so none may be finished yet. The next wait
    // brings the total to 1.05 s, past the longest life of 1 s.
    world.RunFor(0.45);
    EXPECT_EQ(completed, 0);
    world.RunFor(0.6);
    EXPECT_EQ(completed, 8);
    EXPECT_FALSE(emitter.IsAlive());
    EXPECT_TRUE(canvas.BuildDrawList().quads().empty());
}

TEST_F(Emitter, AttractedParticlesCompleteWhenTheyReachTheTarget) {
    UiParticleEmitter::Settings s;
    s.burstCount = 4;
    s.attractDelay = 0.2f;
    s.attractDuration = 0.5f;
    UiParticleEmitter& emitter = MakeEmitter(s);
    RectTransform& counter = Element("Counter", canvas, {0, 1}, {100, -100}, {80, 80});
    emitter.SetAttractor(&counter.gameObject());
    emitter.Play();
    // Arrival is due at 0.2 + 0.5 = 0.7 s. The first check comes at 0.6 s, the second at 0.75 s.
    world.RunFor(0.6);
    EXPECT_EQ(completed, 0);
    for (const glm::vec2& c : Centres()) EXPECT_NE(c, glm::vec2(100, 1820));
    world.RunFor(0.15);
    EXPECT_EQ(completed, 4);
}

TEST_F(Emitter, DisablingClearsWithoutCompletingAndRunsReplayExactly) {
    UiParticleEmitter::Settings s;
    s.burstCount = 6;
    UiParticleEmitter& emitter = MakeEmitter(s);
    emitter.Play();
    world.RunFor(0.2);
    const std::vector<glm::vec2> first = Centres();
    // Deactivating the object drops its particles at once, and they count as cleared, not
    // completed, however long the world runs on.
    emitter.gameObject().SetActive(false);
    EXPECT_FALSE(emitter.IsAlive());
    world.RunFor(2.0);
    EXPECT_EQ(completed, 0);

    // The same seed flies the same way.
    emitter.gameObject().SetActive(true);
    emitter.SetSettings(s);
    emitter.Play();
    world.RunFor(0.2);
    EXPECT_EQ(Centres(), first);
    // Particles spread out and stay in canvas space when the screen shrinks.
    Screen::SetResolution(540, 960);
    // No time passes between the two readings. The screen is half as wide, so each particle's
    // screen x has to be half of what it was.
    const std::vector<glm::vec2> half = Centres();
    ASSERT_EQ(half.size(), first.size());
    for (std::size_t i = 0; i < half.size(); ++i) EXPECT_NEAR(half[i].x, first[i].x * 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Engine::UI
