#pragma once
#include <glm/glm.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"

namespace Engine::Intersection {

// Distance along the ray to where it enters the shape, within maxDistance,
// and the outward normal there. A ray that starts inside a shape does not
// hit it (the same rule as the usual engines', so a camera ray never "hits"
// a volume it sits in).
bool Raycast(const ColliderShape& shape, const Ray& ray, float maxDistance, float& distance, glm::vec3& normal);

// Whether the two shapes touch (surfaces meeting count as touching).
bool Overlap(const ColliderShape& a, const ColliderShape& b);

// Whether `moving`, translated in a straight line from (its pose - motion) to
// its pose, touches `other` anywhere along the way. Rotation is taken as the
// final one throughout. Exact for every pair of kinds.
bool SweptOverlap(const ColliderShape& moving, const glm::vec3& motion, const ColliderShape& other);

}  // namespace Engine::Intersection
