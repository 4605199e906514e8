#include "authoring/EffectTemplates.h"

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

Engine::Template Effect(std::string name, Burst burst) {
    return {std::move(name), [burst](Engine::GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                auto* particles = root.AddComponent<Engine::ParticleSystem>();
                Engine::ParticleSystem::Settings& settings = particles->settings();
                settings.duration = burst.lifetime;
                settings.startLifetime = {burst.lifetime * 0.7f, burst.lifetime};
                settings.startSpeed = {burst.speed * 0.6f, burst.speed};
                settings.startSize = {burst.size * 0.7f, burst.size};
                settings.startColor = burst.color;
                settings.bursts = {Engine::ParticleSystem::Burst{0.0f, burst.count}};
                settings.maxParticles = burst.count;
                settings.endSize = 0.3f;
                settings.drag = 2.0f;
                settings.stopAction = Engine::ParticleSystem::StopAction::Disable;
            }};
}

}  // namespace

Engine::Template EffectTemplates::NodeExplosionFx(const BoardLook::EffectLook& look) {
    return Effect("NodeExplosionFx", {look.nodeBurst, look.nodeLifetime, look.nodeSpeed, look.nodeSize, look.nodeColor});
}

Engine::Template EffectTemplates::BombExplosion(const BoardLook::EffectLook& look) {
    return Effect("BombExplosion", {look.bombBurst, look.bombLifetime, look.bombSpeed, look.bombSize, look.bombColor});
}
