/*
 * Instantiates one bullet from its template with a default look and measures the meshes under it
 * against that same look's radius and flame length. Because the limits are taken from the look,
 * they scale with its numbers.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "authoring/BulletTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

// A bullet faces along +z as it flies, so its flame must trail along -z.
TEST(BulletLook, TheFlameTrailsBehindTheHeadAndTheTriggerKeepsItsSize) {
    Engine::Harness harness;
    const BulletLook look;
    harness.world().BeginConstruction();
    Engine::GameObject* bullet = Engine::Instantiate(BulletTemplate::Build(look));
    harness.world().EndConstruction();

    EXPECT_FLOAT_EQ(bullet->GetComponent<Engine::SphereCollider>()->radius(), look.radius);
    // Out-of-range starts, so the first vertex replaces both extremes. The check on `behind` also
    // proves that some vertex lies beyond 80% of the flame length, without which `tailWidth` would
    // stay 0 and pass unmeasured.
    float ahead = -1e9f, behind = 1e9f, tailWidth = 0.0f;
    for (const Engine::MeshRenderer* renderer : bullet->GetComponentsInChildren<Engine::MeshRenderer>())
        for (const glm::vec3& v : renderer->mesh()->vertices()) {
            // The limits below are offsets from the origin, so this relies on the bullet standing
            // there unrotated, as instantiated.
            const glm::vec3 p = renderer->transform().TransformPoint(v);
            ahead = std::max(ahead, p.z);
            behind = std::min(behind, p.z);
            if (p.z < -look.flameLength * 0.8f) tailWidth = std::max(tailWidth, glm::length(glm::vec2(p.x, p.y)));
        }
    EXPECT_LE(ahead, look.radius * 2.0f) << "nothing leads the head by much";
    EXPECT_LT(behind, -look.flameLength * 0.95f) << "the flame reaches back";
    EXPECT_LT(tailWidth, look.radius * 0.5f) << "and narrows to its tip";
}

}  // namespace
}  // namespace TwirlTests
