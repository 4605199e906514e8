/*
 * Emits, moves and retires particles in a pool whose live ones fill the first alive_ slots. Update
 * passes a time step to Simulate, which ages what is alive and then emits for the cycle time just
 * covered, so a newborn is not moved in its first step. Play starts the clock; Stop, or the end of
 * a cycle that does not loop, ends emission, and particles already in flight live out their time
 * unless cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 1e-3f;
}  // namespace

glm::vec4 ParticleSystem::Particle::CurrentColor(float endAlpha) const {
    glm::vec4 c = color;
    c.a *= glm::mix(1.0f, endAlpha, std::clamp(age / lifetime, 0.0f, 1.0f));
    return c;
}

float ParticleSystem::Particle::CurrentSize(float endSize) const {
    return size * glm::mix(1.0f, endSize, std::clamp(age / lifetime, 0.0f, 1.0f));
}

// settings_ has to be declared ahead of random_ and seededWith_, because members are initialised
// in order of declaration.
ParticleSystem::ParticleSystem() : random_(settings_.randomSeed), seededWith_(settings_.randomSeed) {}

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Update() {
    Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Play() {
    if (playing_) return;
    Reserve();
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
    // With particles still in flight playing_ stays set, and Simulate calls Finish after the last
    // one dies.
    if (alive_ == 0) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    Reserve();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(dt, 0.0f);
    Age(dt);
    if (emitting_) {
        const float cycle = std::max(settings_.duration, kShortestCycle);
        float end = time_ + dt;
        if (settings_.loop) {
            // One long step can span several cycles. With a cycle of 1, time_ 0.9 and dt 0.3 emit
            // over [0.9, 1) and then [0, 0.2). kShortestCycle keeps this loop from running forever
            // on a zero duration.
            while (end >= cycle) {
                EmitBetween(time_, cycle);
                end -= cycle;
                time_ = 0.0f;
            }
            EmitBetween(time_, end);
            time_ = end;
        } else if (end >= cycle) {
            EmitBetween(time_, cycle);
            time_ = cycle;
            emitting_ = false;
        } else {
            EmitBetween(time_, end);
            time_ = end;
        }
    }
    if (playing_ && !emitting_ && alive_ == 0) Finish();
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    if (settings_.simulationSpace == SimulationSpace::World) return glm::mat4(1.0f);
    // Scale is left out because EmitOne has already applied it to the stored values.
    return glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
}

void ParticleSystem::Reserve() {
    if (settings_.randomSeed != seededWith_) {
        random_.Seed(settings_.randomSeed);
        seededWith_ = settings_.randomSeed;
    }
    const auto capacity = static_cast<std::size_t>(std::max(settings_.maxParticles, 0));
    if (particles_.size() == capacity) return;
    particles_.resize(capacity);
    alive_ = std::min(alive_, capacity);
}

// Bursts fire when the cycle's time passes them, [from, to): a step of
// zero (a paused game) fires nothing and loses nothing.
void ParticleSystem::EmitBetween(float from, float to) {
    for (const Burst& burst : settings_.bursts)
        if (burst.time >= from && burst.time < to)
            for (int i = 0; i < burst.count; ++i) EmitOne();
    // The fraction is carried between steps: a rate of 10 over 0.25 s makes 2.5, which emits 2 and
    // leaves 0.5 for the next step.
    rateCarry_ += settings_.rateOverTime * (to - from);
    while (rateCarry_ >= 1.0f) {
        rateCarry_ -= 1.0f;
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    if (alive_ >= particles_.size()) return;
    const float scale = OwnerScale();
    glm::vec3 offset(0.0f), direction(0.0f, 0.0f, 1.0f);
    if (settings_.shape == Shape::Sphere) {
        direction = RandomDirection();
        // The cube root spreads positions evenly through the volume; without it they would crowd
        // at the centre. The square root below does the same for the disc.
        offset = direction * settings_.shapeRadius * std::cbrt(random_.NextFloat01());
    } else {
        const float r = std::sqrt(random_.NextFloat01());
        const float a = glm::two_pi<float>() * random_.NextFloat01();
        const glm::vec2 disc(r * std::cos(a), r * std::sin(a));
        const float spread = std::tan(glm::radians(std::clamp(settings_.shapeAngle, 0.0f, 89.0f)));
        offset = glm::vec3(disc * settings_.shapeRadius, 0.0f);
        direction = glm::normalize(glm::vec3(disc * spread, 1.0f));
    }
    Particle& p = particles_[alive_++];
    const float speed = Draw(settings_.startSpeed) * scale;
    p.position = offset * scale;
    p.velocity = direction * speed;
    if (settings_.simulationSpace == SimulationSpace::World) {
        const glm::quat rotation = transform().rotation();
        p.position = transform().position() + rotation * p.position;
        p.velocity = rotation * p.velocity;
    }
    p.color = settings_.startColor;
    p.size = Draw(settings_.startSize) * scale;
    p.age = 0.0f;
    p.lifetime = std::max(Draw(settings_.startLifetime), 1e-4f);
}

void ParticleSystem::Age(float dt) {
    if (alive_ == 0 || dt <= 0.0f) return;
    glm::vec3 gravity(0.0f, -kGravity * settings_.gravityModifier, 0.0f);
    // Gravity points down in the world, so a turned owner needs it in its own frame.
    if (settings_.simulationSpace == SimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
    // The floor stops strong drag from reversing the velocity: drag 20 over 0.1 s would give -1.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (std::size_t i = 0; i < alive_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, so that one is aged in this
            // step too; the order of particles is not kept.
            p = particles_[--alive_];
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::Finish() {
    playing_ = false;
    if (settings_.stopAction == StopAction::Disable) gameObject().SetActive(false);
}

float ParticleSystem::Draw(const Range& range) { return glm::mix(range.min, range.max, random_.NextFloat01()); }

glm::vec3 ParticleSystem::RandomDirection() {
    // Even heights give even directions, as bands of equal height on a sphere have equal area.
    const float z = random_.NextFloat01() * 2.0f - 1.0f;
    const float a = glm::two_pi<float>() * random_.NextFloat01();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

float ParticleSystem::OwnerScale() const {
    // The largest axis counts, whatever its sign: (1, -3, 2) gives 3.
    const glm::vec3 s = glm::abs(transform().lossyScale());
    return std::max({s.x, s.y, s.z});
}

}  // namespace Engine
