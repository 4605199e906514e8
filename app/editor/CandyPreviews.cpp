/*
 * Builds a table of templates that the level editor can index directly with a CandyObjectType
 * value. Build first fills each slot with the grey disc and then overwrites the kinds that have a
 * look of their own, so a kind without one still shows something. Shape makes each template: a
 * name and a function that adds one lifted, coloured mesh to the object it is given.
 */
#include "app/editor/CandyPreviews.h"

#include <memory>

#include "authoring/CandyMeshes.h"
#include "authoring/LookMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using K = CandyObjectType;

constexpr float kLift = 0.45f;  // above the tile, like a candy
constexpr glm::vec4 kRandomColor{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kHoleColor{0.08f, 0.06f, 0.16f, 1.0f};

// The returned function owns a share of the mesh, so the objects built from one template use the
// same mesh and it lives as long as the template does.
Engine::Template Shape(const char* name, std::shared_ptr<Engine::Mesh> mesh, const glm::vec4& color, float lift = kLift) {
    return {name, [mesh = std::move(mesh), color, lift](Engine::GameObject& root) {
                LookMaterial::AddVisual(root, "Mesh", mesh, color)->gameObject().transform().SetLocalPosition(
                    glm::vec3(0.0f, lift, 0.0f));
            }};
}

}  // namespace

std::vector<Engine::Template> CandyPreviews::Build(const BoardLook& look) {
    const float s = look.candy.size;
    const auto& special = look.special;
    const auto& task = look.specialTask;
    // NoNode is the highest index written, so its value plus one is the size; a kind numbered
    // above it would fall outside the table.
    std::vector<Engine::Template> previews(static_cast<std::size_t>(K::NoNode) + 1);
    const Engine::Template random = Shape("Random", Engine::MeshBuilder::Cylinder(s * 0.22f, 0.1f), kRandomColor);
    for (auto& preview : previews) preview = random;
    const auto meshes = CandyMeshes::StandardCandyMeshes(look.candy);
    // Mesh i, palette entry i and the kind RedCandy + i must belong together, so the standard
    // candies need consecutive enum values in the order of the meshes.
    for (std::size_t i = 0; i < meshes.size(); ++i)
        previews[static_cast<std::size_t>(K::RedCandy) + i] = Shape("Candy", meshes[i], look.candy.palette[i]);
    previews[static_cast<std::size_t>(K::BombCandy)] = Shape("Bomb", Engine::MeshBuilder::Sphere(s * 0.45f), special.bombColor);
    previews[static_cast<std::size_t>(K::RocketCandy)] =
        Shape("Rocket", Engine::MeshBuilder::Cone(s * 0.35f, s * 0.9f), special.rocketTipColor);
    previews[static_cast<std::size_t>(K::BoxOneSpecialTaskCandy)] =
        Shape("Box", Engine::MeshBuilder::RoundedBox(glm::vec3(s * 1.1f, s * 0.6f, s * 1.1f), 0.15f), task.boxColor);
    previews[static_cast<std::size_t>(K::BoxDoubleSpecialTaskCandy)] =
        Shape("DoubleBox", Engine::MeshBuilder::RoundedBox(glm::vec3(s * 1.1f, s * 1.0f, s * 1.1f), 0.15f), task.crateColor);
    // Lifted to 0.45 + 0.3 = 0.75, higher than the other previews.
    previews[static_cast<std::size_t>(K::BallonSpecialTaskCandy)] =
        Shape("Balloon", Engine::MeshBuilder::Sphere(s * 0.5f), task.balloonColor, kLift + 0.3f);
    previews[static_cast<std::size_t>(K::PlateSpecialTaskCandy)] =
        Shape("Plate", Engine::MeshBuilder::Cylinder(s * 0.6f, 0.2f), task.plateColor, 0.2f);
    // A hole: a dark slab over the whole tile.
    const float tile = look.node.tileSize;
    previews[static_cast<std::size_t>(K::NoNode)] =
        Shape("Hole", Engine::MeshBuilder::RoundedBox(glm::vec3(tile, 0.1f, tile), 0.05f), kHoleColor, 0.3f);
    return previews;
}
