#pragma once
#include <glm/glm.hpp>

#include "engine/render/RenderComponent.h"

namespace Engine {

// A directional light shining along its owner's forward (+z). The renderer
// uses the first active one; without any it lights from the upper left,
// in front of the camera.
class Light : public RenderComponent {
public:
    RenderKind renderKind() const override { return RenderKind::Light; }

    const glm::vec3& color() const { return color_; }
    void SetColor(const glm::vec3& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

private:
    glm::vec3 color_{1.0f};
    float intensity_ = 1.0f;
};

}  // namespace Engine
