#include "authoring/NodeTemplate.h"

#include "authoring/BoardLayers.h"
#include "authoring/LookMaterial.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr std::size_t kChildrenAtOnce = 8;

}  // namespace

Engine::Template NodeTemplate::Build(const BoardLook::NodeLook& look) {
    // The rounding is a few pixels wide: one step, its normals turning the
    // light across it, looks as round as more, and the tile is 3 in 8 of
    // the board's triangles with two.
    auto tile = Engine::MeshBuilder::RoundedBox(glm::vec3(look.tileSize, look.tileHeight, look.tileSize),
                                                look.tileCornerRadius, 1);
    return {"Node", [look, tile](Engine::GameObject& root) {
                root.SetLayer(BoardLayers::Node);
                auto* node = root.AddComponent<Node>();
                auto* collider = root.AddComponent<Engine::BoxCollider>();
                collider->SetSize(glm::vec3(look.tileSize, look.colliderHeight, look.tileSize));
                Engine::MeshRenderer* mesh = LookMaterial::AddVisual(root, "Mesh", tile, look.tileColor);
                // Under the candies, which sit at the node's centre.
                mesh->transform().SetLocalPosition(glm::vec3(0.0f, -look.tileHeight, 0.0f));
                node->MeshInfo = &mesh->transform();
                // The tile, its candy, the candy arriving before the old one
                // has left, and an effect placed on the node.
                root.transform().ReserveChildren(kChildrenAtOnce);
            }};
}
