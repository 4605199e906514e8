/*
 * Builds the box's world-space shape, centre, unit axes and half extents, from its local values
 * and the composed Transform chain.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Placement world = WorldPlacement();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = world.linear * center() + world.translation;
    for (int k = 0; k < 3; ++k) {
        const glm::vec3& column = world.linear[k];
        const float length = glm::length(column);
        // A flattened axis keeps its direction from the rotation alone.
        shape.axes[k] = length > 0.0f ? column / length : glm::mat3_cast(transform().rotation())[k];
        // The column's length is the axis's scale: size 2 scaled by 3 gives 0.5 * 2 * 3 = 3.
        shape.halfExtents[k] = 0.5f * std::abs(size_[k]) * length;
    }
    return shape;
}

}  // namespace Engine
