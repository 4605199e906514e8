#pragma once
#include <glm/glm.hpp>

#include "engine/time/Random.h"

namespace Zu::Extensions {

class RigidbodyExtension {
public:
    // A magnitude drawn from minForce to maxForce with a random sign.
    static float GetRandomValue(float minForce, float maxForce) {
        const float r = Engine::Random::Range(minForce, maxForce);
        return Engine::Random::Range(0, 2) == 0 ? -r : r;
    }

    // Pushes a body with a random force; any body with AddForce(vec3) will do.
    // The components are drawn in the order x, y, z.
    template <typename Body>
    static void RandomDash(Body& rb, float minForce, float maxForce) {
        const float x = GetRandomValue(minForce, maxForce);
        const float y = GetRandomValue(minForce, maxForce);
        const float z = GetRandomValue(minForce, maxForce);
        rb.AddForce(glm::vec3(x, y, z));
    }
};

}  // namespace Zu::Extensions
