#include "authoring/EffectTemplates.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pool/PoolElement.h"

namespace {

struct Burst {
    int count;
    float lifetime;
    float speed;
    float size;
    glm::vec4 color;
};

// Particles born inside a small ball rather than at one point read as a
// burst of the candy, not a spray from its centre.
constexpr float kShapeRadius = 0.3f;

void SetUp(Engine::ParticleSystem& particles, const Burst& burst) {
    Engine::ParticleSystem::Settings& settings = particles.settings();
    settings.duration = burst.lifetime;
    settings.startLifetime = {burst.lifetime * 0.7f, burst.lifetime};
    settings.startSpeed = {burst.speed * 0.4f, burst.speed};
    settings.startSize = {burst.size * 0.5f, burst.size};
    settings.startColor = burst.color;
    settings.bursts = {Engine::ParticleSystem::Burst{0.0f, burst.count}};
    settings.maxParticles = burst.count;
    settings.shapeRadius = kShapeRadius;
    settings.endSize = 0.3f;
    settings.drag = 1.5f;
}

// The pooled effect plays its own system (whose start colour the candy
// sets) and any layer under it; it goes back to the pool when its own
// system is done, so layers must not outlive it.
Engine::Template Effect(std::string name, Burst burst, std::optional<Burst> under = std::nullopt) {
    return {std::move(name), [burst, under](Engine::GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                auto* particles = root.AddComponent<Engine::ParticleSystem>();
                SetUp(*particles, burst);
                particles->settings().stopAction = Engine::ParticleSystem::StopAction::Disable;
                if (!under) return;
                Engine::GameObject* layer = Engine::GameObject::Create("Smoke", &root.transform());
                auto* smoke = layer->AddComponent<Engine::ParticleSystem>();
                SetUp(*smoke, *under);
                smoke->settings().endSize = 1.4f;
                smoke->SetSortingOrder(-1);
            }};
}

}  // namespace

Engine::Template EffectTemplates::NodeExplosionFx(const BoardLook::EffectLook& look) {
    return Effect("NodeExplosionFx", {look.nodeBurst, look.nodeLifetime, look.nodeSpeed, look.nodeSize, look.nodeColor});
}

Engine::Template EffectTemplates::BombExplosion(const BoardLook::EffectLook& look) {
    const Burst smoke{look.bombBurst / 3, look.bombLifetime * 0.9f, look.bombSpeed * 0.4f, look.bombSize * 1.6f,
                      look.smokeColor};
    return Effect("BombExplosion", {look.bombBurst, look.bombLifetime, look.bombSpeed, look.bombSize, look.bombColor},
                  smoke);
}
