/*
 * Builds the sphere's world shape from its local centre and radius and the current Transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>


namespace Engine {

ColliderShape SphereCollider::WorldShape() const {
    const Placement world = WorldPlacement();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = world.linear * center() + world.translation;
    const glm::mat3& m = world.linear;
    // The columns' lengths are the axis scales: (1, 3, 2) with radius 0.5 gives 1.5.
    const float scaleSq = std::max({glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])});
    shape.radius = std::abs(radius_) * std::sqrt(scaleSq);
    return shape;
}

}  // namespace Engine
