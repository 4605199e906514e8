/*
 * Checks what a ray reports and which collider it picks. The tests build small scenes in a local
 * World, cast mostly from the origin along positive z, and compare the nearest hit by name, or the
 * whole hit record where distance, point and normal matter. The last test sends rays through a
 * camera to show that projecting a point and casting back through it agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace {

SphereCollider* MakeSphere(const std::string& name, glm::vec3 position, float radius, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    auto* c = o->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    return c;
}

// size is the full edge length, so a size of 2 puts the unrotated faces 1 from the centre.
BoxCollider* MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size, glm::vec3 euler, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    o->SetLayer(layer);
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    return c;
}

// Casts in the current World, so a test must have one alive. An empty string stands for a miss,
// which works because the objects here all have names.
std::string HitName(const Ray& ray, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    if (!World::Current().physics().Raycast(ray, maxDistance, mask, &hit)) return "";
    return hit.collider->gameObject().name();
}

const Ray kAlongZ(glm::vec3(0.0f), glm::vec3(0, 0, 1));

}  // namespace

TEST(Raycast, ReportsTheEntryPointDistanceAndNormal) {
    struct Case {
        const char* name;
        bool box;
        glm::vec3 euler;
        float expectedDistance;
        glm::vec3 expectedNormal;
    };
    // The front face lies 1 from the centre, measured along its normal. Tilted by 30 degrees, it
    // is met 1 / cos 30 = 1.155 before the centre at z = 5, which gives about 3.845.
    const float pitched = 5.0f - 1.0f / std::cos(glm::radians(30.0f));
    const Case cases[] = {
        {"sphere", false, {0, 0, 0}, 4.0f, {0, 0, -1}},
        {"box", true, {0, 0, 0}, 4.0f, {0, 0, -1}},
        // Pitched 30 degrees about x: the ray meets the tilted front face.
        {"pitched box", true, {30, 0, 0}, pitched, {0, 0.5f, -std::cos(glm::radians(30.0f))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        if (c.box)
            MakeBox(c.name, {0, 0, 5}, glm::vec3(2.0f), c.euler);
        else
            MakeSphere(c.name, {0, 0, 5}, 1.0f);
        RaycastHit hit;
        ASSERT_TRUE(w.physics().Raycast(kAlongZ, 100.0f, LayerMask::Everything(), &hit));
        EXPECT_EQ(hit.collider->gameObject().name(), c.name);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        // The ray starts at the origin and runs along z, so the hit point is simply (0, 0,
        // distance).
        EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0, c.expectedDistance)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - c.expectedNormal), 0.0f, 1e-4f);
    }
}

TEST(Raycast, FindsTheNearestColliderAlongTheRay) {
    World w;
    MakeSphere("far", {0, 0, 9}, 1.0f);
    MakeBox("near", {0, 0, 4}, glm::vec3(1.0f), {0, 45, 0});
    // Its centre is closer to the origin than the other two, but it lies 3 to the side with radius
    // 1, so the ray misses it. Nearest means along the ray.
    MakeSphere("beside", {3, 0, 1}, 1.0f);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Everything()), "near");
}

TEST(Raycast, MaskExcludesOtherLayers) {
    World w;
    // Both spheres lie on the ray, button in front. With the mask for layer 9 the ray must pass
    // through button as if it were not there.
    MakeSphere("button", {0, 0, 4}, 1.0f, 8);
    MakeSphere("ground", {0, 0, 9}, 1.0f, 9);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Of({8})), "button");
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Of({9})), "ground");
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Of({8, 9})), "button");
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Of({3})), "");
    // A default-constructed mask contains no layer, so nothing can be hit.
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask()), "");
}

TEST(Raycast, MissesWhatItCannotReach) {
    World w;
    MakeSphere("ahead", {0, 0, 10}, 1.0f);
    MakeSphere("behind", {0, 0, -5}, 1.0f);
    EXPECT_EQ(HitName(kAlongZ, 8.9f, LayerMask::Everything()), "") << "beyond the maximum distance";
    // The sphere at z = 10 with radius 1 is entered at 9, so 8.9 falls just short and the limit
    // itself still counts.
    EXPECT_EQ(HitName(kAlongZ, 9.0f, LayerMask::Everything()), "ahead") << "at exactly the maximum distance";
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 1, 0}), 100.0f, LayerMask::Everything()), "") << "sideways";
    // The start is the centre of the sphere ahead. The ray only leaves it, and without an entry
    // there is no hit.
    EXPECT_EQ(HitName(Ray({0, 0, 10}, {0, 0, 1}), 100.0f, LayerMask::Everything()), "") << "starting inside";
    EXPECT_EQ(HitName(Ray({0, 0, 0}, {0, 0, 0}), 100.0f, LayerMask::Everything()), "") << "no direction";
}

// The three spheres stand in a line, so the name returned shows which of those in front are being
// ignored. third is a trigger throughout and is hit all the same.
TEST(Raycast, SeesOnlyActiveEnabledCollidersAndTriggersToo) {
    World w;
    SphereCollider* first = MakeSphere("first", {0, 0, 3}, 0.5f);
    SphereCollider* second = MakeSphere("second", {0, 0, 6}, 0.5f);
    MakeSphere("third", {0, 0, 9}, 0.5f)->SetIsTrigger(true);
    first->SetEnabled(false);
    second->gameObject().SetActive(false);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Everything()), "third");
    second->gameObject().SetActive(true);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Everything()), "second");
    first->SetEnabled(true);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Everything()), "first");
    Destroy(&first->gameObject());
    // The destruction is checked after a frame has run. first must not be used from here on.
    w.Frame(1.0f / 60);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Everything()), "second");
}

// Identical spheres in one place give identical distances, so only the order of creation can
// separate them.
TEST(Raycast, EqualDistancesGoToTheEarlierRegisteredCollider) {
    World w;
    MakeSphere("older", {0, 0, 5}, 1.0f);
    MakeSphere("newer", {0, 0, 5}, 1.0f);
    EXPECT_EQ(HitName(kAlongZ, 100.0f, LayerMask::Everything()), "older");
}

// Covers a 5 by 5 grid from -3 to 3 with 1.5 between centres. With radius 0.5 there are gaps
// between the spheres, so a ray that strays can miss or hit a neighbour.
TEST(Raycast, RayThroughTheScreenPointOfASphereCentreHitsIt) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        World w;
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({1, 12, -9});
        eye->transform().SetEulerAngles({50, 10, 0});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(8.0f);
        std::vector<SphereCollider*> spheres;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                spheres.push_back(MakeSphere(std::to_string(i * 5 + j), {i * 1.5f - 3, 0, j * 1.5f - 3}, 0.5f));
        for (SphereCollider* s : spheres) {
            const glm::vec3 screen = camera->WorldToScreenPoint(s->transform().position());
            RaycastHit hit;
            ASSERT_TRUE(w.physics().Raycast(camera->ScreenPointToRay(screen), 1000.0f, LayerMask::Everything(), &hit));
            // Compares the collider itself, so hitting a neighbouring sphere fails and the message
            // names the sphere aimed at.
            EXPECT_EQ(hit.collider, s) << s->gameObject().name();
        }
    }
}
