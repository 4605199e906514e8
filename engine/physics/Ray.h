#pragma once
#include <glm/glm.hpp>

namespace Engine {

// A half-line from origin along direction. The direction is kept at unit
// length (a zero direction stays zero and hits nothing).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(Normalised(towards)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalised(const glm::vec3& v) {
        const float length = glm::length(v);
        return length > 0.0f ? v / length : glm::vec3(0.0f);
    }
};

}  // namespace Engine
