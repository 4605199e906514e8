#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace Engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

// Small helpers for building the board's visuals.
class LookMaterial {
public:
    // A lit material whose "_BaseColor" is color.
    static std::shared_ptr<Engine::Material> Lit(const glm::vec4& color, std::string name = {});
    // A child of parent with a mesh renderer drawing mesh in color.
    static Engine::MeshRenderer* AddVisual(Engine::GameObject& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                                           const glm::vec4& color);
};
