#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A box of size (full edge lengths) around center, in local space; it turns
// and scales with the Transform.
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size) { size_ = size; }

    ColliderShape WorldShape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace Engine
