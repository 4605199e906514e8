/*
 * Steps a 64-bit state to make repeatable 32-bit draws and shapes them into integers, floats and
 * points. The static calls share the current World's generator, so one extra draw shifts the
 * results that follow.
 */
#include "engine/time/Random.h"

#include "engine/core/World.h"

namespace Engine {

void RandomGenerator::Seed(std::uint64_t seed) {
    state_ = 0;
    // The multiply-add step needs an odd increment to pass through all 2^64 states before
    // repeating.
    increment_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

std::uint32_t RandomGenerator::NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // At rot 0 the mask makes the left shift 0 instead of 32, which would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomGenerator::NextFloat01() {
    // 24 random bits fill a float's mantissa exactly.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

void Random::InitState(std::uint64_t seed) { World::Current().random().Seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because max - min can overflow an int. With span 10, a draw of 2^31 picks 5
    // and the largest draw picks 9.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for game use and portable.
    const std::uint64_t pick = (static_cast<std::uint64_t>(World::Current().random().NextU32()) * span) >> 32u;
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float Random::Range(float min, float max) {
    const float t = static_cast<float>(World::Current().random().NextU32()) * (1.0f / 4294967295.0f);
    return min + (max - min) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

glm::vec3 Random::insideUnitSphere() {
    RandomGenerator& g = World::Current().random();
    for (;;) {
        // Retries until a point of the surrounding cube lies in the sphere (about 52% do), so the
        // number of draws varies.
        const glm::vec3 p(g.NextFloat01() * 2.0f - 1.0f, g.NextFloat01() * 2.0f - 1.0f, g.NextFloat01() * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Engine
