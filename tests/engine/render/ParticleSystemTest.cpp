/*
 * Drives particle systems through whole world frames and checks emission, motion, lifetime, replay
 * by seed and the start and stop rules. MakeSystem builds a quiet system with one burst, a test
 * then adjusts its settings and calls Play, and the world's frames do the rest. Play emits nothing
 * by itself: particles appear in the next step, so tests run a frame before they read any.
 * Durations and lifetimes of half a second are the base for most of the time spans used here.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Each test gets its own world, and MakeSystem may be called repeatedly to put several systems
// into it.
class ParticleSystemTest : public testing::Test {
protected:
    // A one-shot burst, not played on activation so each test decides when.
    ParticleSystem* MakeSystem(int burst = 10) {
        // Built like a template: settings first, lifecycle calls after.
        world.BeginConstruction();
        // Between BeginConstruction and EndConstruction the settings can still be changed before
        // activation takes effect. Without that bracket, turning off playOnAwake could come too
        // late.
        auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ParticleSystem::Settings& s = fx->settings();
        s.playOnAwake = false;
        s.duration = 0.5f;
        s.startLifetime = {0.5f, 0.5f};
        // One burst at the start of the cycle, given as its time and its particle count.
        s.bursts = {{0.0f, burst}};
        world.EndConstruction();
        world.Frame(kFrame);  // past Start
        return fx;
    }

    World world;
};

TEST_F(ParticleSystemTest, PlayArmsTheBurstForTheNextStepSoALateStartColourStillTintsIt) {
    ParticleSystem* fx = MakeSystem();
    fx->Play();
    // Still empty, which is what leaves room for the colour change on the next line.
    EXPECT_EQ(fx->particleCount(), 0);
    fx->SetStartColor({0, 1, 0, 1});
    world.Frame(kFrame);
    ASSERT_EQ(fx->particleCount(), 10);
    for (int i = 0; i < fx->particleCount(); ++i) EXPECT_EQ(fx->particles()[i].color, glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, AOneShotBurstFiresOnceAndTheSystemEndsWithItsLastParticle) {
    ParticleSystem* fx = MakeSystem();
    fx->Play();
    // The highest count seen shows whether the burst repeats: a second one within these 20 frames
    // would raise it to 20, as the first particles are still alive.
    int most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        world.Frame(kFrame);
        most = std::max(most, fx->particleCount());
    }
    EXPECT_EQ(most, 10);
    EXPECT_TRUE(fx->isPlaying());  // lifetime 0.5 s not yet over after 1/3 s
    // This brings the total to about 0.58 s, past both the duration and the lifetime of 0.5 s.
    world.RunFor(0.25);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->isEmitting());
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsAgainEveryCycle) {
    ParticleSystem* fx = MakeSystem(4);
    fx->settings().loop = true;
    // A lifetime far longer than the test keeps the particles of every cycle alive, so the count
    // adds up.
    fx->settings().startLifetime = {10.0f, 10.0f};
    fx->Play();
    // The extra 0.25 s ends the run in the middle of a cycle, so rounding cannot add or lose a
    // burst. Four bursts of 4 give 16.
    world.RunFor(0.5 * 3 + 0.25);  // cycles start at 0, 0.5, 1.0 and 1.5 s
    EXPECT_EQ(fx->particleCount(), 16);
    EXPECT_TRUE(fx->isEmitting());
}

TEST_F(ParticleSystemTest, EmissionBeyondTheCapacityIsDroppedAndStorageNeverMoves) {
    ParticleSystem* fx = MakeSystem(50);
    // The limit is set before Play, and the burst of 50 then fills just 20 places.
    fx->settings().maxParticles = 20;
    fx->settings().loop = true;
    fx->Play();
    world.Frame(kFrame);
    const ParticleSystem::Particle* storage = fx->particles();
    EXPECT_EQ(fx->particleCount(), 20);
    // Several cycles pass, so particles die and new ones take their places while the address must
    // stay the same.
    world.RunFor(3.0);
    EXPECT_LE(fx->particleCount(), 20);
    EXPECT_EQ(fx->particles(), storage);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsEvenlyAcrossFrames) {
    ParticleSystem* fx = MakeSystem(0);
    // MakeSystem(0) still leaves an entry for an empty burst, so the list is cleared to test the
    // rate alone.
    fx->settings().bursts.clear();
    fx->settings().rateOverTime = 30.0f;
    fx->settings().duration = 1.0f;
    fx->settings().startLifetime = {5.0f, 5.0f};
    fx->Play();
    world.RunFor(1.0);
    // At 30 per second a frame of 1/60 s is due half a particle, so the fraction must carry over
    // between frames. One particle of slack covers a fraction that falls on the last frame.
    EXPECT_NEAR(fx->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndSlowDown) {
    ParticleSystem* fx = MakeSystem(1);
    ParticleSystem::Settings& s = fx->settings();
    s.startSpeed = {0.0f, 0.0f};
    s.gravityModifier = 1.0f;
    s.startLifetime = {5.0f, 5.0f};
    fx->Play();
    // This frame emits the particle, so the full second below is spent falling.
    world.Frame(kFrame);
    world.RunFor(1.0);
    // Semi-implicit steps fall a little further than g t^2 / 2.
    const glm::vec3 p = fx->particles()[0].position;
    // With 60 steps the fall is 9.81 / 3600 * (60 * 61 / 2) = 4.99 against the exact 4.905, inside
    // the tolerance of 0.15.
    EXPECT_NEAR(p.y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);

    ParticleSystem* slowed = MakeSystem(1);
    slowed->settings().startSpeed = {4.0f, 4.0f};
    slowed->settings().drag = 2.0f;
    slowed->Play();
    world.Frame(kFrame);
    // Read after the first frame, because there is no particle to measure before it.
    const float start = glm::length(slowed->particles()[0].velocity);
    world.RunFor(0.25);
    // Decay at a rate of 2 leaves e^-0.5, about 0.61 of the speed, after 0.25 s.
    EXPECT_LT(glm::length(slowed->particles()[0].velocity), start * 0.7f);
}

TEST_F(ParticleSystemTest, FadesAndShrinksOverItsLife) {
    ParticleSystem::Particle p;
    p.size = 2.0f;
    p.color = {1, 0, 0, 1};
    p.lifetime = 1.0f;
    p.age = 0.5f;
    // The argument is the share left at the end of life. Halfway, alpha has gone from 1 towards 0
    // and is 0.5, and the size has gone from 2 towards 1 and is 1.5. Red stays at 1, as just the
    // alpha fades.
    EXPECT_FLOAT_EQ(p.CurrentColor(0.0f).a, 0.5f);
    EXPECT_FLOAT_EQ(p.CurrentSize(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(p.CurrentColor(0.0f).r, 1.0f);
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameEffectWithoutTouchingTheGameRandom) {
    // Runs an effect in a world of its own, stores where its first particle is, and then draws
    // from the game's Random. Had the effect used that generator, the draw would no longer match
    // the one from a world without particles.
    const auto run = [](std::uint64_t seed, float* firstX) {
        World w;
        w.BeginConstruction();
        auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        fx->settings().randomSeed = seed;
        fx->settings().shapeRadius = 1.0f;
        w.EndConstruction();
        w.Frame(kFrame);
        w.Frame(kFrame);
        *firstX = fx->particles()[0].position.x;
        return Random::Range(0, 1 << 30);
    };
    float a = 0, b = 0, c = 0;
    const int drawA = run(7, &a);
    const int drawB = run(7, &b);
    const int drawC = run(8, &c);
    // Exact equality is intended, since a replay must repeat the same numbers and not merely come
    // close.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A new world starts Random afresh, so this draw is the baseline with no effect run.
    World plain;
    EXPECT_EQ(drawA, Random::Range(0, 1 << 30));
    EXPECT_EQ(drawA, drawB);
    EXPECT_EQ(drawA, drawC);
}

TEST_F(ParticleSystemTest, GameTimeStopsItAndUnscaledTimeDoesNot) {
    ParticleSystem* paused = MakeSystem();
    ParticleSystem* unscaled = MakeSystem();
    unscaled->settings().useUnscaledTime = true;
    paused->Play();
    unscaled->Play();
    // Frames go on but game time stands still, so the paused system keeps its burst armed while
    // the unscaled one lives out its 0.5 s.
    Time::SetTimeScale(0.0f);
    world.RunFor(1.0);
    EXPECT_EQ(paused->particleCount(), 0);
    EXPECT_TRUE(paused->isPlaying());
    EXPECT_FALSE(unscaled->isPlaying());
    // Once time moves again, the waiting burst fires in the very next frame.
    Time::SetTimeScale(1.0f);
    world.Frame(kFrame);
    EXPECT_EQ(paused->particleCount(), 10);
}

TEST_F(ParticleSystemTest, ActivationPlaysDeactivationClearsAndTheDisableStopActionHandsTheObjectBack) {
    ParticleSystem* fx = MakeSystem();
    // MakeSystem has already gone through activation, so the new setting takes effect when the
    // owner is switched off and on again.
    fx->settings().playOnAwake = true;
    fx->settings().stopAction = ParticleSystem::StopAction::Disable;
    GameObject& owner = fx->gameObject();
    owner.SetActive(false);
    owner.SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    world.Frame(kFrame);
    EXPECT_EQ(fx->particleCount(), 10);
    // Deactivation drops the live particles at once and does not wait for their lifetime.
    owner.SetActive(false);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());

    owner.SetActive(true);
    // The burst is over after about half a second, and the stop action then deactivates the owner,
    // so code that reuses effect objects can see that this one is free.
    world.RunFor(1.1);
    EXPECT_FALSE(owner.activeSelf());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOnUnlessCleared) {
    ParticleSystem* fx = MakeSystem();
    fx->settings().loop = true;
    fx->Play();
    world.Frame(kFrame);
    // The system loops, so without Stop it would burst again every 0.5 s and the count would not
    // reach zero below.
    fx->Stop();
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 10);
    world.RunFor(1.0);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());

    fx->Play();
    world.Frame(kFrame);
    // With true the particles go at once, so the system also stops playing without another frame.
    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheOwner) {
    for (const auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        ParticleSystem* fx = MakeSystem(1);
        fx->settings().startSpeed = {0.0f, 0.0f};
        fx->settings().simulationSpace = space;
        // The owner is placed before the burst and moved after it, so the particle is born at x =
        // 1 in both spaces and differs only in whether it follows to x = 5.
        fx->transform().SetPosition({1, 2, 3});
        fx->Play();
        world.Frame(kFrame);
        fx->transform().SetPosition({5, 2, 3});
        // Stored positions are in simulation space and must pass through this matrix before they
        // can be compared in the world.
        const glm::vec3 seen(fx->simulationToWorld() * glm::vec4(fx->particles()[0].position, 1.0f));
        const glm::vec3 expected = space == ParticleSystem::SimulationSpace::World ? glm::vec3(1, 2, 3) : glm::vec3(5, 2, 3);
        EXPECT_NEAR(glm::distance(seen, expected), 0.0f, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, TheOwnersScaleScalesSizeSpeedAndShape) {
    ParticleSystem* fx = MakeSystem(1);
    fx->settings().startSize = {0.5f, 0.5f};
    fx->settings().startSpeed = {2.0f, 2.0f};
    fx->settings().shape = ParticleSystem::Shape::Cone;
    fx->settings().shapeAngle = 0.0f;
    // A scale of 3 turns the size 0.5 into 1.5 and the speed 2 into 6.
    fx->transform().SetLocalScale(glm::vec3(3.0f));
    fx->Play();
    world.Frame(kFrame);
    const ParticleSystem::Particle& p = fx->particles()[0];
    EXPECT_FLOAT_EQ(p.size, 1.5f);
    // A cone without spread fires straight along the owner's forward.
    EXPECT_NEAR(glm::distance(p.velocity, glm::vec3(0, 0, 6)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine
