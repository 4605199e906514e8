/*
 * Builds the pooled rocket bullet from a BulletLook. Build makes the three meshes once and
 * captures them with a copy of the look, so each bullet set up later shares the meshes but gets
 * materials of its own. The root carries the pool element, the trigger and the Bullet component,
 * while the visible parts are unlit children made by Glowing.
 */
#include "authoring/BulletTemplate.h"

#include <string>
#include <vector>

#include "authoring/BoardLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pool/PoolElement.h"
#include "skills/Bullet.h"

namespace {

// Flames are lit by nothing but themselves.
Engine::MeshRenderer& Glowing(Engine::GameObject& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                              const glm::vec4& color, Engine::BlendMode blend) {
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), &parent.transform());
    auto* renderer = child->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit);
    material->SetColor(color);
    material->SetBlend(blend);
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
}

// A cone whose base sits at the head and whose tip trails behind, shaded
// along its length from `base` to `tip` by its vertex colours.
std::shared_ptr<Engine::Mesh> Streak(float radius, float length, const glm::vec4& base, const glm::vec4& tip) {
    auto cone = Engine::MeshBuilder::Cone(radius, length, 16);
    std::vector<glm::vec4> colors;
    // The cone is centred on its origin, so y / length + 0.5 runs from 0 at the base to 1 at the
    // tip: for length 2.4, y = -1.2 gives 0 and y = 1.2 gives 1.
    for (const glm::vec3& v : cone->vertices()) colors.push_back(glm::mix(base, tip, v.y / length + 0.5f));
    cone->SetColors(std::move(colors));
    return cone;
}

}  // namespace

Engine::Template BulletTemplate::Build(const BulletLook& look) {
    // With the default radius 0.3 the head is 0.24 and the halo 0.45, so the trigger's edge lies
    // between them.
    auto head = Engine::MeshBuilder::Sphere(look.radius * 0.8f, 16, 8);
    auto halo = Engine::MeshBuilder::Sphere(look.radius * 1.5f, 16, 8);
    auto flame = Streak(look.radius * 1.2f, look.flameLength, look.flameColor, look.flameTipColor);
    return {"RocketBullet", [look, head, halo, flame](Engine::GameObject& root) {
                root.AddComponent<Zu::Managers::Pool::PoolElement>();
                auto* trigger = root.AddComponent<Engine::SphereCollider>();
                trigger->SetRadius(look.radius);
                trigger->SetIsTrigger(true);
                auto* bullet = root.AddComponent<Bullet>();
                bullet->trigger = trigger;
                bullet->NodeLayerMask = Engine::LayerMask::Of({BoardLayers::Node});
                // The material is plain white because the streak's colours are in its vertices.
                Engine::Transform& trail =
                    Glowing(root, "Flame", flame, glm::vec4(1.0f), Engine::BlendMode::Alpha).transform();
                // The cone's tip (+y) turned to point back along the flight (-z).
                trail.SetLocalEulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
                // Half a length back puts the base at the head's centre: for 2.4 the cone's middle
                // is at z = -1.2 and its tip at -2.4.
                trail.SetLocalPosition(glm::vec3(0.0f, 0.0f, -look.flameLength * 0.5f));
                // The halo takes only the colour's red, green and blue; its alpha is fixed here,
                // whatever the look says.
                Glowing(root, "Halo", halo, glm::vec4(glm::vec3(look.color), 0.45f), Engine::BlendMode::Alpha);
                Glowing(root, "Head", head, look.headColor, Engine::BlendMode::Opaque);
            }};
}
