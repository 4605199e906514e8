#pragma once
#include <glm/glm.hpp>

namespace Engine {

class Collider;

// The nearest surface a ray reached. collider stays valid for the current
// frame's use; keep a Ref<Collider> to hold on to it longer.
struct RaycastHit {
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // Outward surface normal at point, unit length.
    glm::vec3 normal{0.0f};
};

}  // namespace Engine
