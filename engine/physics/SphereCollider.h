#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere of radius around center (local space). Under a scaled Transform
// the radius grows with the largest axis scale, so the sphere stays round.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    ColliderShape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
