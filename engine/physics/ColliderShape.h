#pragma once
#include <glm/glm.hpp>

namespace Engine {

// A collider's shape in world space, as the physics tests need it.
// Spheres use center and radius; boxes use center, their three unit axes and
// the half size along each.
struct ColliderShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 halfExtents{0.0f};
};

}  // namespace Engine
