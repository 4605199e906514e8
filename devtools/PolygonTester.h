#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Zu::Utility::Triangulator {

class PointGizmoHandler;

// Turns the points of a PointGizmoHandler into a flat mesh in the x-y plane,
// drawn on this object with the handler's material. An authoring command.
class PolygonTester : public Engine::Behaviour {
public:
    void DoTriangulate();

    PointGizmoHandler* handler = nullptr;  // authored

private:
    std::vector<glm::vec2> vertices2D;
    std::shared_ptr<Engine::Material> meshMaterial;
};

}  // namespace Zu::Utility::Triangulator
