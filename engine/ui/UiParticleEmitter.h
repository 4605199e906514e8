#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Random.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A burst of small sprites (or plain squares) in canvas space, drawn where
// the emitter sits in the hierarchy; coins, confetti.
//
// Play() emits burstCount particles at the emitter's pivot into the free
// slots of a pool of maxParticles (made once; emission beyond it is
// dropped). Each flies off at a random angle within spread degrees around
// direction, with a random speed, under gravity. Without an attractor a
// particle fades and scales towards endAlpha and endSize and completes at
// the end of its life; with one, after attractDelay seconds of free flight
// it eases into the attractor's current position over attractDuration
// seconds, at full alpha and size, and completes on arrival. Every
// completion runs onParticleComplete once (a coin paid on arrival).
//
// Positions live in the canvas's units, so the effect scales with the
// screen and stays put while the emitter moves. The simulation runs in
// Update, in game time or unscaled time, with the emitter's own seeded
// generator, so a run replays exactly and never draws on the game's random
// numbers. Disabling the emitter (or deactivating its object) clears its
// particles without completing them. Not a ray-cast target unless set.
class UiParticleEmitter : public Graphic {
public:
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };
    struct Settings {
        int maxParticles = 32;
        int burstCount = 12;
        Range lifetime{0.6f, 1.0f};  // seconds
        Range speed{250.0f, 550.0f};  // canvas units per second
        float direction = 90.0f;      // degrees; 0 is right, 90 up
        float spread = 360.0f;        // degrees around direction
        Range size{24.0f, 40.0f};     // canvas units
        glm::vec2 gravity{0.0f, -900.0f};
        float endAlpha = 0.0f;  // multipliers reached at the end of a free life
        float endSize = 1.0f;
        float attractDelay = 0.3f;
        float attractDuration = 0.5f;
        bool useUnscaledTime = false;
        std::uint64_t seed = 1;
    };

    UiParticleEmitter();

    const Settings& settings() const { return settings_; }
    // Clears the particles (the pool is resized to the new maximum).
    void SetSettings(const Settings& settings);
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Null removes it.
    void SetAttractor(GameObject* target);
    GameObject* attractor() const { return attractor_.Get(); }
    Event<>& onParticleComplete() { return onParticleComplete_; }

    void Play();
    // Clears every particle without completing it.
    void Stop();
    bool IsAlive() const { return aliveCount_ > 0; }
    int aliveCount() const { return aliveCount_; }

    void Update() override;
    void OnDisable() override;
    void Populate(DrawList& list, const UiNode& node) override;

private:
    struct Particle {
        bool alive = false;
        bool attracted = false;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        glm::vec2 position{0.0f};  // canvas units from the canvas's centre
        glm::vec2 velocity{0.0f};
        glm::vec2 attractFrom{0.0f};
    };

    // Seeds the generator and makes the pool afresh, empty.
    void Reset();
    float Pick(const Range& range);
    void Emit(Particle& particle, const glm::vec2& origin);
    // Advances one particle; true when it completed.
    bool Step(Particle& particle, float dt, const glm::vec2* target);
    glm::vec2 ToCanvas(const glm::vec3& screen) const;

    Settings settings_;
    std::shared_ptr<Sprite> sprite_;
    Ref<GameObject> attractor_;
    Event<> onParticleComplete_;
    RandomGenerator random_;
    std::vector<Particle> particles_;
    int aliveCount_ = 0;
};

}  // namespace Engine::UI
