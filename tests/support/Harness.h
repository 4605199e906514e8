#pragma once
#include <cstdint>

#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace Engine {

class PlayerStore;

// A headless game for tests: a World with a seeded random generator and the
// in-memory store, driven in frames of 1/60 s, with its log captured. The
// World is current while the harness lives.
class Harness {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr std::uint64_t kDefaultSeed = 20240601;

    explicit Harness(std::uint64_t seed = kDefaultSeed);

    World& world() { return world_; }
    PlayerStore& store() { return world_.store(); }
    LogCapture& log() { return log_; }

    // Runs `frames` frames of kFrameTime.
    void Step(int frames = 1);
    // Runs frames of kFrameTime until at least `seconds` of real time passed.
    void RunFor(double seconds);

private:
    // Declared first: the World's teardown may still write to the log.
    LogCapture log_;
    World world_;
};

}  // namespace Engine
