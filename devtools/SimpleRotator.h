#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Zu::Utility {

// Spins its object at a constant rate about its own local axes.
class SimpleRotator : public Engine::Behaviour {
public:
    void Update() override;

    glm::vec3 rotationSpeed{0.0f};  // authored: degrees per second about x, y and z
};

}  // namespace Zu::Utility
