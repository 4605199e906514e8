/*
 * Simulates and draws a pool of particles in canvas units. Play fills free slots through Emit,
 * Update advances the live ones through Step and reports completions, and Populate draws a square
 * for each. aliveCount_ must match the alive flags in particles_, because Update, Stop and
 * Populate return early when it is zero.
 */
#include "engine/ui/UiParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace Engine::UI {

namespace {

glm::vec3 PivotOnScreen(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        return glm::vec3(rect->LocalToScreen() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    return object.transform().position();
}

}  // namespace

UiParticleEmitter::UiParticleEmitter() {
    SetRaycastTarget(false);
    Reset();
}

void UiParticleEmitter::SetSettings(const Settings& settings) {
    // Stored first, because Reset reads the seed and the pool size from settings_.
    settings_ = settings;
    Reset();
    LookChanged();
}

void UiParticleEmitter::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    LookChanged();
}

void UiParticleEmitter::SetAttractor(GameObject* target) {
    attractor_ = target;
    LookChanged();
}

void UiParticleEmitter::Reset() {
    random_.Seed(settings_.seed);
    particles_.assign(static_cast<std::size_t>(std::max(settings_.maxParticles, 0)), Particle{});
    aliveCount_ = 0;
}

float UiParticleEmitter::Pick(const Range& range) {
    return range.min + (range.max - range.min) * random_.NextFloat01();
}

glm::vec2 UiParticleEmitter::ToCanvas(const glm::vec3& screen) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return glm::vec2(screen);
    return glm::vec2(glm::inverse(canvas->LocalToScreen()) * glm::vec4(screen, 1.0f));
}

void UiParticleEmitter::Emit(Particle& p, const glm::vec2& origin) {
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees. The order of the
    // random draws here decides what a given seed produces.
    const float angle = glm::radians(settings_.direction + (random_.NextFloat01() - 0.5f) * settings_.spread);
    p = Particle{};
    p.alive = true;
    // The floor keeps the age / lifetime division in Populate away from zero.
    p.lifetime = std::max(Pick(settings_.lifetime), 1e-3f);
    p.size = Pick(settings_.size);
    p.position = origin;
    p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * Pick(settings_.speed);
}

void UiParticleEmitter::Play() {
    const glm::vec2 origin = ToCanvas(PivotOnScreen(gameObject()));
    int left = settings_.burstCount;
    for (Particle& p : particles_) {
        // With the default pool of 32 and bursts of 12, a third Play while all the others still
        // live finds only 8 free slots.
        if (left <= 0) break;
        if (p.alive) continue;
        Emit(p, origin);
        ++aliveCount_;
        --left;
    }
    LookChanged();
}

void UiParticleEmitter::Stop() {
    if (aliveCount_ == 0) return;
    for (Particle& p : particles_) p.alive = false;
    aliveCount_ = 0;
    LookChanged();
}

bool UiParticleEmitter::Step(Particle& p, float dt, const glm::vec2* target) {
    p.age += dt;
    if (target && p.age >= settings_.attractDelay) {
        // The start point is taken once, on the first attracted step, while the target may move
        // each frame. With a delay of 0.3 and a duration of 0.5, an age of 0.55 gives t = 0.5,
        // halfway there.
        if (!p.attracted) p.attractFrom = p.position;
        p.attracted = true;
        const float t = (p.age - settings_.attractDelay) / std::max(settings_.attractDuration, 1e-4f);
        p.position = glm::mix(p.attractFrom, *target, EaseValue(Ease::InOutSine, std::min(t, 1.0f)));
        return t >= 1.0f;
    }
    p.velocity += settings_.gravity * dt;
    p.position += p.velocity * dt;
    // With a target the lifetime is ignored; only arrival completes the particle.
    return !target && p.age >= p.lifetime;
}

void UiParticleEmitter::Update() {
    if (aliveCount_ == 0) return;
    LookChanged();  // every live particle moves
    const float dt = settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    glm::vec2 targetAt(0.0f);
    GameObject* attractor = attractor_.Get();
    if (attractor) targetAt = ToCanvas(PivotOnScreen(*attractor));
    // Walks by index because a listener may call SetSettings, which replaces the pool's contents;
    // p is not touched after Invoke for the same reason.
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        if (!p.alive || !Step(p, dt, attractor ? &targetAt : nullptr)) continue;
        // The slot is freed and counted before the event, so a listener sees the new count and can
        // reuse the slot with Play.
        p.alive = false;
        --aliveCount_;
        onParticleComplete_.Invoke();
        if (!isActiveAndEnabled()) return;  // a listener switched the effect off
    }
}

void UiParticleEmitter::OnDisable() { Stop(); }

void UiParticleEmitter::Populate(DrawList& list, const UiNode& node) {
    if (aliveCount_ == 0) return;
    const glm::vec4 base = DrawnColor(node);
    // Positions are already in canvas space, so the canvas's matrix is used, not the node's own.
    const glm::mat4 canvasToScreen = node.canvas ? node.canvas->LocalToScreen() : glm::mat4(1.0f);
    const std::shared_ptr<Texture> none;
    const std::shared_ptr<Texture>& texture = sprite_ ? sprite_->texture() : none;
    const glm::vec4 uv = sprite_ ? sprite_->uvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const bool fades = !attractor_;
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        const float life = fades ? std::min(p.age / p.lifetime, 1.0f) : 0.0f;
        const float size = p.size * (1.0f + (settings_.endSize - 1.0f) * life);
        glm::vec4 color = base;
        // At a quarter of its life, an endAlpha of 0 gives 1 - 0.25 = 0.75 of the base alpha.
        color.a *= 1.0f + (settings_.endAlpha - 1.0f) * life;
        if (color.a <= 0.0f || size <= 0.0f) continue;
        const Rect box{p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size};
        list.AddRect(texture, canvasToScreen, box, uv, color);
    }
}

}  // namespace Engine::UI
