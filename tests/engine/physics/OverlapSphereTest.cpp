/*
 * Checks sphere overlap queries against a fixed scene of spheres and rotated boxes. The fixture
 * builds the scene anew for each test, and the queries go straight to the physics of its World
 * without running a frame. Results are compared as lists of names, so their order counts as much
 * as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

constexpr int kOtherLayer = 5;

// Spheres, a long bar turned 45 degrees about y and a cube rolled 45 degrees
// about z, placed so that each rotated box answers differently than it would
// unrotated.
class OverlapSphereTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddSphere("ball", {0, 0, 0}, 1.0f);
        AddSphere("small", {3, 0, 0}, 0.25f);
        AddBox("bar", {10, 0, 0}, {6, 0.2f, 0.2f}, {0, 45, 0});
        AddBox("cube", {0, 0, 10}, {2, 2, 2}, {0, 0, 45});
        // The one object off the default layer, which lets the mask cases tell it from the rest.
        AddSphere("far", {0, 0, -20}, 0.5f)->gameObject().SetLayer(kOtherLayer);
    }

    SphereCollider* AddSphere(const std::string& name, glm::vec3 position, float radius) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        return c;
    }

    void AddBox(const std::string& name, glm::vec3 position, glm::vec3 size, glm::vec3 euler) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        o->AddComponent<BoxCollider>()->SetSize(size);
    }

    // Keeps the order of the results, so comparing names also checks the sorting.
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        for (const Collider* c : found) names.push_back(c->gameObject().name());
        return names;
    }

    World world_;
};

}  // namespace

TEST_F(OverlapSphereTest, ReturnsExactlyTheCollidersTouchingTheSphereNearestFirst) {
    struct Case {
        const char* what;
        glm::vec3 center;
        float radius;
        LayerMask mask;
        std::vector<std::string> expected;
    };
    const LayerMask defaultLayer = LayerMask::Of({0});
    // The two-sphere case fixes what nearest means. From x = 1.6 the surface of ball is closer
    // (0.6 against 1.15), but the centre of small is (1.4 against 1.6), and small comes first. The
    // turned bar ends near (12.12, 0, -2.12), about 0.25 from the query at (12.3, 0, -2.3) and so
    // within 0.3. The rolled cube reaches 1.41 along x instead of 1. In the queries of radius 100,
    // bar and cube tie at distance 10.
    const Case cases[] = {
        {"inside a sphere", {0, 0, 0}, 0.1f, defaultLayer, {"ball"}},
        {"just reaching a sphere", {1.5f, 0, 0}, 0.55f, defaultLayer, {"ball"}},
        {"just short of a sphere", {1.5f, 0, 0}, 0.45f, defaultLayer, {}},
        {"two spheres, nearer centre first", {1.6f, 0, 0}, 1.2f, defaultLayer, {"small", "ball"}},
        {"end of the turned bar", {12.3f, 0, -2.3f}, 0.3f, defaultLayer, {"bar"}},
        {"where the bar would lie unturned", {12.2f, 0, 0}, 0.3f, defaultLayer, {}},
        {"other end of the turned bar", {7.7f, 0, 2.3f}, 0.3f, defaultLayer, {"bar"}},
        {"inside the rolled cube's corner", {1.3f, 0, 10}, 0.2f, defaultLayer, {"cube"}},
        {"where the cube's corner would be unrolled", {1.0f, 1.0f, 10}, 0.3f, defaultLayer, {}},
        {"just outside the rolled cube's lower corner", {-0.8f, -0.8f, 10}, 0.3f, defaultLayer, {"cube"}},
        {"everything, equal distances in registration order", {0, 0, 0}, 100.0f, LayerMask::Everything(),
         {"ball", "small", "bar", "cube", "far"}},
        {"the mask leaves the other layer out", {0, 0, 0}, 100.0f, defaultLayer, {"ball", "small", "bar", "cube"}},
        {"only the other layer", {0, 0, 0}, 100.0f, LayerMask::Of({kOtherLayer}), {"far"}},
        {"a negative radius finds nothing", {0, 0, 0}, -1.0f, LayerMask::Everything(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(world_.physics().OverlapSphere(c.center, c.radius, c.mask)), c.expected) << c.what;
    }
}

TEST_F(OverlapSphereTest, NonAllocatingFormFillsTheCallersVectorInPlace) {
    std::vector<Collider*> results;
    // Room for more than the scene holds, so a changed data pointer could not be blamed on lack of
    // capacity.
    results.reserve(16);
    results.push_back(nullptr);  // stale content is cleared
    const Collider* const* storage = results.data();
    EXPECT_EQ(world_.physics().OverlapSphereNonAlloc({1.6f, 0, 0}, 1.2f, LayerMask::Everything(), results), 2u);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"small", "ball"}));
    // The same buffer as before the call: the results went into the caller's storage without a
    // reallocation.
    EXPECT_EQ(results.data(), storage);
    EXPECT_EQ(world_.physics().OverlapSphereNonAlloc({0, 50, 0}, 1.0f, LayerMask::Everything(), results), 0u);
    // An empty result must also clear the two entries left by the previous query.
    EXPECT_TRUE(results.empty());
}

TEST_F(OverlapSphereTest, FollowsTheTransformAsItIsNow) {
    GameObject* ball = FindGameObject("ball");
    ASSERT_NE(ball, nullptr);
    // No frame runs between the move and the query, so the query has to read the transform itself
    // and not a position stored at an earlier step.
    ball->transform().SetPosition({0, 30, 0});
    EXPECT_EQ(Names(world_.physics().OverlapSphere({0, 30, 0}, 0.1f, LayerMask::Everything())),
              (std::vector<std::string>{"ball"}));
    ball->transform().SetLocalScale(glm::vec3(3.0f));
    // Scaled by 3, the ball of radius 1 reaches up to y = 33, so 32.5 lies inside. Unscaled it
    // would end at 31, out of reach of a query of radius 0.1.
    EXPECT_EQ(Names(world_.physics().OverlapSphere({0, 32.5f, 0}, 0.1f, LayerMask::Everything())),
              (std::vector<std::string>{"ball"}))
        << "a scaled sphere grows";
}
