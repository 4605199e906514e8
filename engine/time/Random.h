#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {

// A small, seedable generator (PCG32) that gives the same sequence on every
// platform, so seeded runs replay exactly.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [0, 1).
    float NextFloat01();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// The current World's generator.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [min, max); answers min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max].
    static float Range(float min, float max);
    static float value();
    // A point inside the sphere of radius 1.
    static glm::vec3 insideUnitSphere();
};

}  // namespace Engine
