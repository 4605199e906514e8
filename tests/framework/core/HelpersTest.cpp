/*
 * Checks small helper functions for numbers, layers, lists, components and vectors, mostly by
 * comparing a result with one worked out by hand. Tests that draw random numbers or create objects
 * first make a world of their own, which supplies the generator and holds the objects. Random
 * results are checked by repeating a seed or by testing bounds, not by listing expected draws.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/ComponentExtension.h"
#include "framework/core/LayerMaskExtension.h"
#include "framework/core/ListExtension.h"
#include "framework/core/RigidbodyExtension.h"
#include "framework/core/ZuMathf.h"
#include "framework/core/ZuVector2Int.h"

namespace {

using Zu::Extensions::ListExtension;
using Zu::Utility::ZuMathf;

// The source range runs from x1 to y1 and the target range from x2 to y2.
struct RemapCase {
    float value, x1, y1, x2, y2, expected;
};

class RemapTest : public ::testing::TestWithParam<RemapCase> {};

TEST_P(RemapTest, MapsAndClampsIntoTheTargetRange) {
    const RemapCase& c = GetParam();
    // 5 is halfway through 0 to 10 and gives 150, while -3 and 20 are clamped to 100 and 200. The
    // empty source range 2 to 2 gives the target's start instead of dividing by zero. A target may
    // run downwards: 2.5 maps to 1 + 0.25 * -2 = 0.5.
    EXPECT_FLOAT_EQ(ZuMathf::Remap(c.value, c.x1, c.y1, c.x2, c.y2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemapTest,
                         ::testing::Values(RemapCase{5, 0, 10, 100, 200, 150}, RemapCase{-3, 0, 10, 100, 200, 100},
                                           RemapCase{20, 0, 10, 100, 200, 200}, RemapCase{4, 2, 2, 0, 1, 0},
                                           RemapCase{2.5f, 0, 10, 1, -1, 0.5f}));

struct LayerCase {
    std::uint32_t mask;
    int layer;
    bool contained;
};

class ContainsTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(ContainsTest, TestsTheLayersBitModulo32) {
    const LayerCase& c = GetParam();
    // Layer 33 wraps to bit 1, which is set in 0b10, and layer 32 wraps to bit 0, which is not.
    // Layer 31 tests the top bit.
    EXPECT_EQ(Zu::Extensions::LayerMaskExtension::Contains(Engine::LayerMask(c.mask), c.layer), c.contained);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainsTest,
                         ::testing::Values(LayerCase{0b10, 33, true}, LayerCase{0b10, 1, true},
                                           LayerCase{0b10, 32, false}, LayerCase{0b100, 33, false},
                                           LayerCase{0x80000000u, 31, true}));

TEST(Shuffle, OneEntryStaysAndDrawsNoRandomNumber) {
    Engine::World world;
    // A copy of the generator. If the shuffle draws nothing, the copy and the original still give
    // the same next number.
    Engine::RandomGenerator before = world.random();
    std::vector<int> list{42};
    // The helper returns the list it was given, not a copy.
    EXPECT_EQ(&ListExtension::Shuffle(list), &list);
    EXPECT_EQ(list, std::vector<int>{42});
    EXPECT_EQ(world.random().NextU32(), before.NextU32()) << "the generator did not move";
}

TEST(Shuffle, PermutesInPlaceAndRepeatsForTheSameSeed) {
    auto shuffled = [](std::uint64_t seed) {
        Engine::World world(Engine::WorldOptions{seed});
        std::vector<int> list(10);
        std::iota(list.begin(), list.end(), 0);
        // The lambda's return type is a plain vector, so the returned reference is copied before
        // the local list goes away.
        return ListExtension::Shuffle(list);
    };
    std::vector<int> once = shuffled(7);
    EXPECT_EQ(once, shuffled(7));
    std::vector<int> sorted = once;
    std::sort(sorted.begin(), sorted.end());
    // Sorting back to 0 to 9 shows that no entry was lost or doubled. The next check shows that
    // this seed really changes the order.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(once, sorted);
}

TEST(ZuRemove, RemovesTheFirstEqualEntryOnly) {
    std::vector<int> list{1, 2, 1};
    EXPECT_EQ(ListExtension::Zu_Remove(list, 1), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
    // Removing a value that is not in the list leaves it unchanged.
    ListExtension::Zu_Remove(list, 9);
    EXPECT_EQ(list, (std::vector<int>{2, 1}));
}

struct Spot : Engine::Behaviour {};

Spot* SpotAt(const glm::vec3& position, Engine::Transform* parent = nullptr) {
    auto* spot = Engine::GameObject::Create("spot", parent)->AddComponent<Spot>();
    spot->transform().SetPosition(position);
    return spot;
}

TEST(FindClosest, NearestWinsAndTheEarlierWinsATie) {
    Engine::World world;
    Spot* far = SpotAt({5, 0, 0});
    Spot* left = SpotAt({-1, 0, 0});
    Spot* right = SpotAt({1, 0, 0});
    // Both neighbours are 1 away from the origin, so the order in the list decides; swapping them
    // in the next line swaps the result.
    EXPECT_EQ(ZuMathf::FindClosest(glm::vec3(0), std::vector<Spot*>{far, left, right}), left);
    EXPECT_EQ(ZuMathf::FindClosest(glm::vec3(0), std::vector<Spot*>{far, right, left}), right);
    EXPECT_EQ(ZuMathf::FindClosest(glm::vec3(4, 0, 0), std::vector<Spot*>{left, right, far}), far);
}

TEST(ComponentsWithoutParent, LeavesOutTheOwnAndInactiveOnes) {
    Engine::World world;
    Spot* own = SpotAt({0, 0, 0});
    Spot* child = SpotAt({0, 0, 0}, &own->transform());
    // Would be found if inactive objects counted, since it is a direct child like the one before
    // it.
    SpotAt({0, 0, 0}, &own->transform())->gameObject().SetActive(false);
    Spot* grandchild = SpotAt({0, 0, 0}, &child->transform());
    // The order is part of the check: the child comes before its own child.
    EXPECT_EQ(Zu::Extensions::ComponentExtension::GetComponentsInChildrensWithoutParent<Spot>(*own),
              (std::vector<Spot*>{child, grandchild}));
}

TEST(ZuVector2Int, TruncatesTowardZeroAndAdds) {
    // A cast drops the fraction, so -1.7 becomes -1, where rounding down would give -2.
    Zu::Utility::ZuVector2Int v(glm::vec2(-1.7f, 2.9f));
    EXPECT_EQ(v.X, -1);
    EXPECT_EQ(v.Y, 2);
    v.Add({3, -5});
    EXPECT_EQ(v.GetVector2(), glm::vec2(2.0f, -3.0f));
}

// Records forces instead of moving. RandomDash accepts it without any engine base class, as it has
// an AddForce taking a vector.
struct Body {
    void AddForce(const glm::vec3& force) { forces.push_back(force); }
    std::vector<glm::vec3> forces;
};

TEST(RandomDash, PushesWithMagnitudesInRangeAndBothSigns) {
    Engine::World world;
    Body body;
    for (int i = 0; i < 50; ++i) Zu::Extensions::RigidbodyExtension::RandomDash(body, 2.0f, 3.0f);
    bool negative = false;
    bool positive = false;
    for (const glm::vec3& f : body.forces)
        for (int axis = 0; axis < 3; ++axis) {
            // The limits hold for each axis separately, not for the length of the vector. Fifty
            // pushes give 150 values, enough for both signs to turn up.
            EXPECT_GE(std::abs(f[axis]), 2.0f);
            EXPECT_LE(std::abs(f[axis]), 3.0f);
            (f[axis] < 0 ? negative : positive) = true;
        }
    EXPECT_TRUE(negative && positive);
}

}  // namespace
