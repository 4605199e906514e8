/*
 * Checks the transform tree: reparenting, sibling order, the conversion between Euler angles and
 * quaternions, and world placements that are kept after a read and must follow later changes
 * above. Most tests place objects by local position, angles and scale, change the tree or one
 * placement, and compare world or local values. Hand-worked cases allow a small tolerance, while
 * the tests of kept placements compare bit for bit with a fresh walk up the parents. Positive
 * angles turn +z into +x about y, +y into +z about x, and +x into +y about z.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/support/Harness.h"

using Engine::GameObject;
using Engine::Transform;

namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    // The tolerance holds for each component on its own, and a NaN fails because it compares as
    // false.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Compares by the angle of the rotation between the two, which stays
// precise for tiny differences (q and -q are the same rotation).
::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected,
                                        float toleranceDegrees = 0.01f) {
    const glm::quat between = glm::inverse(glm::normalize(expected)) * glm::normalize(actual);
    // The vector part has length sin(a/2) and w is cos(a/2). For a turn of 90 degrees both are
    // about 0.7071, atan2 gives 45, and doubling gives 90. Taking abs(w) makes q and -q measure
    // the same, and atan2 still resolves angles so small that w rounds to 1.
    const float degrees =
        glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(between.x, between.y, between.z)), std::abs(between.w)));
    if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << degrees << " degrees";
}

// Members left out of the braces keep their defaults, so {} is the identity and {{1, 2, 3}} only
// moves.
struct Placement {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

class TransformTest : public ::testing::Test {
protected:
    static Transform& Place(const std::string& name, const Placement& p, Transform* parent = nullptr) {
        Transform& t = GameObject::Create(name, parent)->transform();
        t.SetLocalPosition(p.position);
        t.SetLocalEulerAngles(p.euler);
        t.SetLocalScale(p.scale);
        return t;
    }

    Engine::Harness harness;
};

TEST_F(TransformTest, SetParentKeepingTheWorldPlacementComputesTheLocalOne) {
    Transform& parent = Place("parent", {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    Transform& child = Place("child", {{10, 0, 2}, {0, 0, 0}, {1, 1, 1}});
    child.SetParent(&parent, true);
    ASSERT_EQ(child.parent(), &parent);
    // The parent turns +z into +x and doubles lengths: 2 units along world +z
    // are 1 unit along the parent's -x.
    EXPECT_TRUE(Near(child.localPosition(), {-1, 0, 0}));
    // The child had no turn in the world, so its local one must cancel the parent's 90 degrees;
    // likewise scale 1 under scale 2 becomes 0.5.
    EXPECT_TRUE(SameRotation(child.localRotation(), Transform::FromEuler({0, -90, 0})));
    EXPECT_TRUE(Near(child.localScale(), {0.5f, 0.5f, 0.5f}));
}

struct KeepWorldCase {
    const char* what;
    Placement grandparent;
    Placement parent;
    Placement child;
};

class SetParentKeepWorldTest : public TransformTest, public ::testing::WithParamInterface<KeepWorldCase> {};

TEST_P(SetParentKeepWorldTest, TheWorldPlacementStays) {
    const KeepWorldCase& c = GetParam();
    Transform& grandparent = Place("grandparent", c.grandparent);
    Transform& parent = Place("parent", c.parent, &grandparent);
    Transform& child = Place("child", c.child);
    const glm::vec3 position = child.position();
    const glm::quat rotation = child.rotation();
    const glm::vec3 scale = child.lossyScale();

    child.SetParent(&parent, true);
    EXPECT_TRUE(Near(child.position(), position));
    EXPECT_TRUE(SameRotation(child.rotation(), rotation));
    EXPECT_TRUE(Near(child.lossyScale(), scale));

    // Going back, the world placement has to be written into the local values again, so a mistake
    // in either direction shows.
    child.SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.position(), position)) << "back at the root";
    EXPECT_TRUE(SameRotation(child.rotation(), rotation));
    EXPECT_TRUE(Near(child.lossyScale(), scale));
}

// In tilted_nonuniform the child of scale 1 under (2, 3, 0.5) needs the local scale (1/2, 1/3, 2),
// because lossyScale is the componentwise product up the parents. In the last case the scales
// above the child multiply to 3 * 0.5 = 1.5. The what strings become part of the test names, so
// they must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Placements, SetParentKeepWorldTest,
    ::testing::Values(
        KeepWorldCase{"plain", {}, {{1, 2, 3}}, {{4, 5, 6}}},
        KeepWorldCase{"rotated_and_scaled", {}, {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}}, {{3, 1, -2}, {0, 30, 0}, {1, 1, 1}}},
        KeepWorldCase{"tilted_nonuniform", {}, {{-1, 4, 2}, {30, 45, 10}, {2, 3, 0.5f}}, {{0.5f, -2, 7}, {10, 20, 30}}},
        KeepWorldCase{"under_a_scaled_grandparent",
                      {{5, 5, 5}, {0, 0, 45}, {3, 3, 3}},
                      {{1, 0, 0}, {60, 0, 0}, {0.5f, 0.5f, 0.5f}},
                      {{-2, 1, 8}, {15, 250, 5}, {2, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TransformTest, SetParentWithoutKeepingCarriesTheLocalPlacementOver) {
    Transform& parent = Place("parent", {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    Transform& child = Place("child", {{1, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    child.SetParent(&parent, false);
    EXPECT_TRUE(Near(child.localPosition(), {1, 0, 0}));
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 0, -2), then moved by (10, 0, 0).
    EXPECT_TRUE(Near(child.position(), {10, 0, -2}));
    EXPECT_TRUE(SameRotation(child.rotation(), parent.rotation()));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, WorldSettersWorkThroughTheParent) {
    Transform& parent = Place("parent", {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    Transform& child = Place("child", {}, &parent);
    // The offset from the parent is (0, 0, 2); undoing the turn gives (-2, 0, 0), and undoing the
    // scale gives (-1, 0, 0).
    child.SetPosition({10, 0, 2});
    EXPECT_TRUE(Near(child.localPosition(), {-1, 0, 0}));
    child.SetEulerAngles({0, 135, 0});
    EXPECT_TRUE(Near(child.localEulerAngles(), {0, 45, 0}));
    EXPECT_TRUE(Near(child.eulerAngles(), {0, 135, 0}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3}));
}

TEST_F(TransformTest, SetParentRefusesToMakeACycle) {
    Transform& top = Place("top", {});
    Transform& below = Place("below", {}, &top);
    // below is already under top, so accepting this would close a loop and a walk up the parents
    // would never end. The call changes neither parent.
    top.SetParent(&below);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(below.parent(), &top);
    top.SetParent(&top);
    EXPECT_EQ(top.parent(), nullptr);
}

TEST_F(TransformTest, ReparentingMovesAnObjectBetweenRootAndChildLists) {
    Transform& parent = Place("parent", {});
    Transform& item = Place("item", {});
    Engine::Scene* scene = item.gameObject().scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetRootGameObjects().size(), 2u);

    item.SetParent(&parent);
    // The root list holds only objects without a parent, so item leaves it when it becomes a
    // child.
    EXPECT_EQ(scene->GetRootGameObjects(), (std::vector<GameObject*>{&parent.gameObject()}));
    EXPECT_EQ(item.gameObject().scene(), scene) << "a child is in its root's scene";
    EXPECT_TRUE(item.IsChildOf(parent));
    EXPECT_EQ(&item.root(), &parent);

    item.SetParent(nullptr);
    EXPECT_EQ(parent.childCount(), 0u);
    EXPECT_EQ(scene->GetRootGameObjects(), (std::vector<GameObject*>{&parent.gameObject(), &item.gameObject()}));
}

std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.children()) names.push_back(child->gameObject().name());
    return names;
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    Transform& parent = Place("parent", {});
    Transform& a = Place("a", {}, &parent);
    Place("b", {}, &parent);
    Transform& c = Place("c", {}, &parent);
    EXPECT_EQ(c.GetSiblingIndex(), 2u);

    c.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(a.GetSiblingIndex(), 1u);
    c.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c"}));
    a.SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "c", "a"}));
    a.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(&parent.GetChild(1), parent.Find("b"));
}

TEST_F(TransformTest, SiblingIndexOrdersSceneRoots) {
    Transform& first = Place("first", {});
    Transform& second = Place("second", {});
    // Roots have no parent to order them, so their sibling index is the position in the scene's
    // root list.
    second.SetAsFirstSibling();
    EXPECT_EQ(second.GetSiblingIndex(), 0u);
    EXPECT_EQ(first.GetSiblingIndex(), 1u);
    EXPECT_EQ(first.gameObject().scene()->GetRootGameObjects().front(), &second.gameObject());
}

struct AxisCase {
    glm::vec3 euler;
    glm::vec3 in;
    glm::vec3 out;
};

// Z, then X, then Y: each case tells the orders apart.
TEST(EulerTest, AnglesApplyZThenXThenY) {
    // For {90, 0, 90}, z first turns +x into +y, then x turns +y into +z. With x first, +x would
    // stay and z would turn it into +y, so the wrong order fails.
    const AxisCase cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const AxisCase& c : cases)
        EXPECT_TRUE(Near(Transform::FromEuler(c.euler) * c.in, c.out))
            << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
}

struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 canonical;  // what ToEuler answers
};

TEST(EulerTest, DegreesSurviveTheRoundTrip) {
    // Answers lie in [0, 360), with x within 90 degrees of 0 on either side: -30 comes back as
    // 330, and 725 as 725 - 720 = 5. A pitch of 120 goes over the top, so the answer is 180 - 120
    // = 60 with y and z turned by 180.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 45, -60}, {330, 45, 300}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 540, 725}, {0, 180, 5}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89, 200, 5}, {271, 200, 5}},
        {{89.9f, 40, 30}, {89.9f, 40, 30}},
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const EulerCase& c : cases) {
        const glm::vec3 back = Transform::ToEuler(Transform::FromEuler(c.degrees));
        // Near does not wrap, so 359.9 would not pass for 0. The tolerance of 0.02 is in degrees
        // and leaves room for float rounding in the round trip.
        EXPECT_TRUE(Near(back, c.canonical, 2e-2f)) << "from (" << c.degrees.x << ", " << c.degrees.y << ", "
                                                    << c.degrees.z << ")";
    }
}

// Near and at straight up or down, yaw and roll are hard to tell apart; the
// angles must still give the rotation back.
TEST(EulerTest, PitchNearNinetyStillGivesTheSameRotation) {
    // The first four cases point exactly straight up or down (270 is the same pitch as -90); the
    // rest come close.
    const glm::vec3 cases[] = {{90, 30, 0},      {90, 30, 40},     {-90, 10, 70},   {270, 0, 40},    {89.99f, 40, 30},
                               {89.9f, 40, 30}, {89.5f, 40, 30}, {-89.2f, 40, 30}, {88.0f, 250, 99}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = Transform::FromEuler(degrees);
        const glm::vec3 back = Transform::ToEuler(q);
        // Rotations are compared, not angles, because at pitch 90 only y minus z counts: {90, 30,
        // 40} is the same rotation as {90, 350, 0}.
        EXPECT_TRUE(SameRotation(Transform::FromEuler(back), q))
            << "(" << degrees.x << ", " << degrees.y << ", " << degrees.z << ")";
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

}  // namespace

namespace {

// Scale applies first, then the turn, then the move. The bitwise comparisons below rely on this
// exact order of products, since float rounding depends on it.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

// The world matrix worked out from scratch, up the parents.
glm::mat4 WalkedMatrix(const Transform& t) {
    return t.parent() ? WalkedMatrix(*t.parent()) * LocalMatrix(t) : LocalMatrix(t);
}

// The parent's rotation stands on the left, so a child's own turn applies first; the recursion
// ends at the object without a parent.
glm::quat WalkedRotation(const Transform& t) {
    return t.parent() ? WalkedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// Multiplies per component and ignores turns between the levels, so the result is not the true
// stretch where a rotated child sits under an uneven scale.
glm::vec3 WalkedScale(const Transform& t) {
    return t.parent() ? WalkedScale(*t.parent()) * t.localScale() : t.localScale();
}

// Stricter than ==: memcmp tells 0 from -0 and allows no rounding difference.
bool SameBits(const glm::mat4& a, const glm::mat4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// change is a plain function pointer, so the lambdas below may not capture; they reach the objects
// through the parameters alone.
struct PlacementChange {
    const char* name;
    void (*change)(Transform& top, Transform& middle, Transform& other);
};

class KeptWorldPlacementTest : public ::testing::TestWithParam<PlacementChange> {
protected:
    Engine::Harness harness;
};

}  // namespace

// top > middle > leaf, and other beside them; every placement is read once
// (and so kept) before the change.
TEST_P(KeptWorldPlacementTest, AChangeAboveReachesWhatWasKeptBelow) {
    Transform& top = GameObject::Create("top")->transform();
    top.SetLocalPosition({1.5f, -2.0f, 0.25f});
    top.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    top.SetLocalScale({2.0f, 0.5f, 1.25f});
    Transform& middle = GameObject::Create("middle", &top)->transform();
    middle.SetLocalPosition({0.3f, 0.7f, -1.1f});
    middle.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    Transform& leaf = GameObject::Create("leaf", &middle)->transform();
    leaf.SetLocalPosition({0.125f, 3.0f, 0.0f});
    leaf.SetLocalScale({1.5f, 1.5f, 1.5f});
    Transform& other = GameObject::Create("other")->transform();
    other.SetLocalPosition({-4.0f, 1.0f, 2.0f});
    other.SetLocalEulerAngles({5.0f, 0.0f, 70.0f});
    for (Transform* t : {&top, &middle, &leaf, &other}) {
        (void)t->localToWorldMatrix();
        (void)t->rotation();
    }
    const std::uint32_t versionBefore = leaf.placementVersion();
    const glm::mat4 before = leaf.localToWorldMatrix();

    GetParam().change(top, middle, other);

    EXPECT_NE(leaf.placementVersion(), versionBefore);
    // Without this, a change that never moved leaf would pass the comparison with the walk for
    // nothing.
    EXPECT_FALSE(SameBits(leaf.localToWorldMatrix(), before));
    // Bit for bit what the walk up the parents gives.
    EXPECT_TRUE(SameBits(leaf.localToWorldMatrix(), WalkedMatrix(leaf)));
    const glm::quat rotation = leaf.rotation(), walkedRotation = WalkedRotation(leaf);
    EXPECT_EQ(std::memcmp(&rotation, &walkedRotation, sizeof rotation), 0);
    const glm::vec3 scale = leaf.lossyScale(), walkedScale = WalkedScale(leaf);
    EXPECT_EQ(std::memcmp(&scale, &walkedScale, sizeof scale), 0);
    const glm::vec3 position = leaf.position();
    // The expected value takes the local position through the matrix of the parent, middle, which
    // leaves out leaf's own turn and scale.
    const glm::vec3 walkedPosition(WalkedMatrix(middle) * glm::vec4(leaf.localPosition(), 1.0f));
    EXPECT_EQ(std::memcmp(&position, &walkedPosition, sizeof position), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldPlacementTest,
    ::testing::Values(
        PlacementChange{"TopMoved", [](Transform& top, Transform&, Transform&) { top.SetLocalPosition({9, 8, 7}); }},
        PlacementChange{"TopTurned",
                        [](Transform& top, Transform&, Transform&) { top.SetLocalEulerAngles({0, 90, 0}); }},
        PlacementChange{"TopScaled", [](Transform& top, Transform&, Transform&) { top.SetLocalScale({3, 3, 3}); }},
        PlacementChange{"TopPlacedInTheWorld",
                        [](Transform& top, Transform&, Transform&) { top.SetPosition({-1, -1, -1}); }},
        PlacementChange{"MiddleMovedTwice",
                        [](Transform&, Transform& middle, Transform&) {
                            middle.SetLocalPosition({1, 1, 1});
                            // No read comes between the two calls, so leaf has to end up under the
                            // second position although the first was never read.
                            middle.SetLocalPosition({2, 2, 2});
                        }},
        PlacementChange{"MiddleUnderAnother",
                        [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        PlacementChange{"MiddleToTheRoot",
                        [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
        PlacementChange{"OtherTopMovedAfterMiddleJoinedIt",
                        [](Transform&, Transform& middle, Transform& other) {
                            middle.SetParent(&other, true);
                            (void)middle.localToWorldMatrix();
                            // middle was read after joining other, but leaf was not. The move must
                            // reach leaf all the same, through the new parent.
                            other.SetLocalPosition({0, 5, 0});
                        }}),
    [](const ::testing::TestParamInfo<PlacementChange>& info) { return std::string(info.param.name); });

TEST_F(TransformTest, StoringTheSamePlacementKeepsWhatWasWorkedOut) {
    Transform& t = Place("t", {{1, 2, 3}, {0, 30, 0}, {2, 2, 2}});
    (void)t.localToWorldMatrix();
    const std::uint32_t version = t.placementVersion();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(t.localRotation());
    t.SetLocalScale({2, 2, 2});
    EXPECT_EQ(t.placementVersion(), version);
    // -0 is stored as given, and counts as a change.
    Transform& zero = Place("zero", {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    (void)zero.localToWorldMatrix();
    const std::uint32_t zeroVersion = zero.placementVersion();
    // 0.0f == -0.0f holds, so a check with == would miss this change.
    zero.SetLocalPosition({-0.0f, 0.0f, 0.0f});
    EXPECT_NE(zero.placementVersion(), zeroVersion);
    EXPECT_TRUE(std::signbit(zero.localPosition().x));
}
