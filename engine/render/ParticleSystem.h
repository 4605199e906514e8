#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/time/Random.h"

namespace Engine {

// A particle effect: bursts and a steady rate of soft round particles,
// drawn as camera-facing discs tinted by the colour they were born with.
//
// Simulation runs in Update on the World's clock (game time, or unscaled
// time if the settings say so), with its own seeded generator, so a run
// replays exactly and never draws from the game's random numbers. The
// particle array is sized to maxParticles when playing starts; in steady
// state nothing is allocated. Emission asked for beyond it is dropped.
//
// Play() only arms the system: its first bursts come out in the next
// simulation step, so a start colour set right after Play() still applies
// to them. Activating the owner plays a system set to playOnAwake;
// deactivating it stops and clears it. The owner's largest scale axis scales
// sizes, speeds and the emission shape.
class ParticleSystem : public RenderComponent {
public:
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };
    enum class Shape : std::int32_t {
        Sphere = 0,  // all directions, from inside a sphere of shapeRadius
        Cone = 1,    // around local +z, spreading by shapeAngle degrees from a disc of shapeRadius
    };
    enum class SimulationSpace : std::int32_t {
        Local = 0,  // particles move with the owner
        World = 1,  // particles stay where they were born
    };
    enum class StopAction : std::int32_t {
        None = 0,
        Disable = 1,  // deactivate the owner once the effect has finished, as pooled effects want
    };

    struct Settings {
        float duration = 1.0f;
        bool loop = false;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        Range startLifetime{1.0f, 1.0f};
        Range startSpeed{5.0f, 5.0f};
        Range startSize{1.0f, 1.0f};
        glm::vec4 startColor{1.0f};
        // Multiplies a pull of 9.81 units per second squared along world -y.
        float gravityModifier = 0.0f;
        // Fraction of speed lost per second.
        float drag = 0.0f;
        // Size and alpha at the end of a particle's life, relative to its start.
        float endSize = 1.0f;
        float endAlpha = 0.0f;
        int maxParticles = 256;
        float rateOverTime = 0.0f;
        std::vector<Burst> bursts{Burst{}};
        Shape shape = Shape::Sphere;
        float shapeRadius = 0.0f;
        float shapeAngle = 25.0f;
        SimulationSpace simulationSpace = SimulationSpace::World;
        BlendMode blend = BlendMode::Alpha;
        StopAction stopAction = StopAction::None;
        std::uint64_t randomSeed = 1;
    };

    struct Particle {
        glm::vec3 position{0.0f};  // in simulation space
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};     // the start colour at birth
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;

        // Colour and size now, after fading and growing over the lifetime.
        glm::vec4 CurrentColor(float endAlpha) const;
        float CurrentSize(float endSize) const;
    };

    ParticleSystem();

    RenderKind renderKind() const override { return RenderKind::Particles; }

    const Settings& settings() const { return settings_; }
    // Changes take effect from the next Play() (capacity, seed) or at once.
    Settings& settings() { return settings_; }
    const glm::vec4& startColor() const { return settings_.startColor; }
    void SetStartColor(const glm::vec4& color) { settings_.startColor = color; }

    // Starts (or restarts, once stopped) the cycle; no effect while playing.
    void Play();
    // Ends emission; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear() { alive_ = 0; }
    // Emits count particles at once, playing or not.
    void Emit(int count);
    // Advances the effect by dt seconds; Update calls it every frame.
    void Simulate(float dt);

    // From Play() until stopped, or until a one-shot cycle has ended and its
    // last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(alive_); }
    // The live particles are the first particleCount() entries.
    const Particle* particles() const { return particles_.data(); }
    // Maps simulation space to world space.
    glm::mat4 simulationToWorld() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Reserve();
    // Emits what the cycle asks for between two of its times.
    void EmitBetween(float from, float to);
    void EmitOne();
    void Age(float dt);
    void Finish();
    float Draw(const Range& range);
    glm::vec3 RandomDirection();
    float OwnerScale() const;

    Settings settings_;
    RandomGenerator random_;
    std::uint64_t seededWith_ = 0;
    std::vector<Particle> particles_;
    std::size_t alive_ = 0;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace Engine
