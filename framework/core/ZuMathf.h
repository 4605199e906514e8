#pragma once
#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace Zu::Utility {

class ZuMathf {
public:
    // Maps currentValue from x1..y1 onto x2..y2, clamped to that range; an
    // empty source range maps everything to x2.
    static float Remap(float currentValue, float x1, float y1, float x2, float y2) {
        const float t = x1 == y1 ? 0.0f : std::clamp((currentValue - x1) / (y1 - x1), 0.0f, 1.0f);
        return x2 + (y2 - x2) * t;
    }

    // The component whose transform is nearest to position; on a tie the
    // earlier one wins. objects is not empty.
    template <typename T>
    static T* FindClosest(const glm::vec3& position, const std::vector<T*>& objects) {
        T* best = objects.front();
        float bestDistance = glm::distance(position, best->transform().position());
        for (T* object : objects) {
            const float distance = glm::distance(position, object->transform().position());
            if (distance < bestDistance) {
                best = object;
                bestDistance = distance;
            }
        }
        return best;
    }
};

}  // namespace Zu::Utility
