/*
 * Creates lit, coloured materials and the child objects that show a mesh with one of them.
 */
#include "authoring/LookMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

std::shared_ptr<Engine::Material> LookMaterial::Lit(const glm::vec4& color, std::string name) {
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, std::move(name));
    material->SetColor(Engine::Material::kBaseColor, color);
    return material;
}

Engine::MeshRenderer* LookMaterial::AddVisual(Engine::GameObject& parent, std::string name,
                                              std::shared_ptr<Engine::Mesh> mesh, const glm::vec4& color) {
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), &parent.transform());
    auto* renderer = child->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    // Each visual gets a new material, so recolouring one leaves the others as they are. It is
    // made without a name, as the name given goes to the child object.
    renderer->SetSharedMaterial(Lit(color));
    return renderer;
}
