#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Zu::Utility::Triangulator {

// The markers an authoring aid draws for a debug view: solid spheres in
// world space, each in the colour current when it was added. A debug view
// clears it, lets the aids fill it and draws what it holds.
class Gizmos {
public:
    struct Sphere {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        glm::vec4 color{1.0f};
    };

    void SetColor(const glm::vec4& color) { color_ = color; }
    void DrawSphere(const glm::vec3& center, float radius) { spheres_.push_back({center, radius, color_}); }
    void Clear() { spheres_.clear(); }
    const std::vector<Sphere>& spheres() const { return spheres_; }

private:
    glm::vec4 color_{1.0f};
    std::vector<Sphere> spheres_;
};

}  // namespace Zu::Utility::Triangulator
