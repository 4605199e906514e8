/*
 * Tests the shared random stream for repeatability and its draws for range and spread. A harness
 * stands at the start of each test, and its seed or a later InitState fixes the stream that the
 * static Random calls consume. Repeatability is judged by comparing whole lists of mixed draws,
 * the ranges by drawing thousands of values and looking at their extremes.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/time/Random.h"
#include "tests/support/Harness.h"

using Engine::Random;

namespace {

// A mix of every kind of draw, so any difference in the stream shows.
std::vector<float> Draws(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // Each round adds five floats, one integer draw, one float draw and three coordinates, so
        // the order of these calls is part of what is compared.
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
        const glm::vec3 p = Random::insideUnitSphere();
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}

std::vector<float> DrawsWithSeed(std::uint64_t seed) {
    Engine::Harness harness(seed);
    return Draws(50);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(DrawsWithSeed(7), DrawsWithSeed(7));
    EXPECT_NE(DrawsWithSeed(7), DrawsWithSeed(8));
}

TEST(RandomTest, InitStateRestartsTheSequence) {
    Engine::Harness harness;
    Random::InitState(42);
    const std::vector<float> first = Draws(20);
    Random::InitState(42);
    EXPECT_EQ(Draws(20), first);
}

struct IntRangeCase {
    int min;
    int max;
};

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    Engine::Harness harness;
    // The last two ranges touch the limits of int, where careless arithmetic on the bounds would
    // overflow. Each holds two values, for example INT_MAX - 2 and INT_MAX - 1.
    const IntRangeCase cases[] = {{0, 3}, {-3, 3}, {5, 6}, {-10, -7}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 2}};
    for (const IntRangeCase& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min) << "[" << c.min << ", " << c.max << ")";
            ASSERT_LT(v, c.max) << "[" << c.min << ", " << c.max << ")";
            seen.insert(v);
        }
        // The widest range here has six values, so 2000 draws practically cannot miss one.
        // Widening to long long keeps the subtraction from overflowing.
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min)
            << "every value of [" << c.min << ", " << c.max << ") comes up";
    }
}

TEST(RandomTest, TheWidestIntegerRangeStaysBelowItsBound) {
    Engine::Harness harness;
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 2000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit an int. Seeing both signs shows
        // that the draws are not stuck in one half.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, AnEmptyOrReversedIntegerRangeAnswersItsMinimum) {
    Engine::Harness harness;
    const IntRangeCase cases[] = {{4, 4}, {0, 0}, {-2, -2}, {5, 2}, {INT_MAX, INT_MIN}};
    for (const IntRangeCase& c : cases) EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ", " << c.max;
}

TEST(RandomTest, FloatRangesStayInsideTheirBounds) {
    Engine::Harness harness;
    struct Case {
        float min;
        float max;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 2.5f}, Case{10.0f, 10.5f}, Case{3.0f, 3.0f}}) {
        // The extremes start at the opposite bounds, so the first draw replaces both. For the
        // empty range 3 to 3 they stay at 3 and the spread checks hold as well.
        float low = c.max;
        float high = c.min;
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The draws spread over the range rather than sticking to one end.
        EXPECT_LE(low, c.min + (c.max - c.min) * 0.05f);
        EXPECT_GE(high, c.max - (c.max - c.min) * 0.05f);
    }
    for (int i = 0; i < 100; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, PointsInsideTheUnitSphereFillIt) {
    Engine::Harness harness;
    glm::vec3 low(1.0f);
    glm::vec3 high(-1.0f);
    for (int i = 0; i < 5000; ++i) {
        const glm::vec3 p = Random::insideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // With evenly spread points, the cap beyond 0.9 on one axis holds about 0.7 % of the volume,
    // or some 36 of 5000 points, so each of the six sides should be reached.
    EXPECT_TRUE(glm::all(glm::lessThan(low, glm::vec3(-0.9f))));
    EXPECT_TRUE(glm::all(glm::greaterThan(high, glm::vec3(0.9f))));
}

}  // namespace
