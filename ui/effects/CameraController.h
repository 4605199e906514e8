#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

// A follow camera: every physics step it closes smoothSpeed (clamped to
// 0..1) of the way to the target's position plus offset, then looks at the
// target. Without a target it does nothing.
class CameraController : public Engine::Behaviour {
public:
    void FixedUpdate() override;

    // Authored.
    Engine::Transform* target = nullptr;
    float smoothSpeed = 0.125f;
    glm::vec3 offset{0.0f};
};
