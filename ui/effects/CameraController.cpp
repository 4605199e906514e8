#include "ui/effects/CameraController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

void CameraController::FixedUpdate() {
    if (!target) return;
    Engine::Transform& self = transform();
    const glm::vec3 desired = target->position() + offset;
    self.SetPosition(glm::mix(self.position(), desired, std::clamp(smoothSpeed, 0.0f, 1.0f)));
    const glm::vec3 toTarget = target->position() - self.position();
    if (glm::dot(toTarget, toTarget) <= 0.0f) return;
    // A camera looks along its local +z; keep world up as its up.
    self.SetRotation(glm::quatLookAtLH(glm::normalize(toTarget), glm::vec3(0.0f, 1.0f, 0.0f)));
}
