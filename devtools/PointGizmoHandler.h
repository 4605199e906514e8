#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Zu::Utility::Triangulator {

class Gizmos;

// Holds the outline points of a flat polygon being authored, and shows each
// as a small red marker at (x, y, 0) in a debug view.
class PointGizmoHandler : public Engine::Behaviour {
public:
    static constexpr float kMarkerRadius = 0.1f;

    void SetMaterial(std::shared_ptr<Engine::Material> material) { textureMaterial = std::move(material); }
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return textureMaterial; }
    std::vector<glm::vec2> GetPoints() const { return vertices; }

    void OnDrawGizmos(Gizmos& gizmos) const;

    std::vector<glm::vec2> vertices;
    std::shared_ptr<Engine::Material> textureMaterial;  // authored
};

}  // namespace Zu::Utility::Triangulator
