#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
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
    const float degrees =
        glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(between.x, between.y, between.z)), std::abs(between.w)));
    if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << degrees << " degrees";
}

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

    child.SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.position(), position)) << "back at the root";
    EXPECT_TRUE(SameRotation(child.rotation(), rotation));
    EXPECT_TRUE(Near(child.lossyScale(), scale));
}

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
    EXPECT_TRUE(Near(child.position(), {10, 0, -2}));
    EXPECT_TRUE(SameRotation(child.rotation(), parent.rotation()));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, WorldSettersWorkThroughTheParent) {
    Transform& parent = Place("parent", {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    Transform& child = Place("child", {}, &parent);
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
        EXPECT_TRUE(Near(back, c.canonical, 2e-2f)) << "from (" << c.degrees.x << ", " << c.degrees.y << ", "
                                                    << c.degrees.z << ")";
    }
}

// Near and at straight up or down, yaw and roll are hard to tell apart; the
// angles must still give the rotation back.
TEST(EulerTest, PitchNearNinetyStillGivesTheSameRotation) {
    const glm::vec3 cases[] = {{90, 30, 0},      {90, 30, 40},     {-90, 10, 70},   {270, 0, 40},    {89.99f, 40, 30},
                               {89.9f, 40, 30}, {89.5f, 40, 30}, {-89.2f, 40, 30}, {88.0f, 250, 99}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = Transform::FromEuler(degrees);
        const glm::vec3 back = Transform::ToEuler(q);
        EXPECT_TRUE(SameRotation(Transform::FromEuler(back), q))
            << "(" << degrees.x << ", " << degrees.y << ", " << degrees.z << ")";
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

}  // namespace
