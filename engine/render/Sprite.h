#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine {

// A rectangle of a texture shown at a size in world units: its pixel size
// divided by pixelsPerUnit. The pivot (0..1 of the rectangle) sits at the
// owner's position.
class Sprite {
public:
    // rect: x, y, width, height in pixels of texture, from its bottom left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const glm::vec4& rect,
                                          const glm::vec2& pivot = glm::vec2(0.5f), float pixelsPerUnit = 100.0f);
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const glm::vec4& rect() const { return rect_; }
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // World size of the rectangle.
    glm::vec2 size() const { return glm::vec2(rect_.z, rect_.w) / pixelsPerUnit_; }
    // The rectangle in texture coordinates: min u, min v, max u, max v.
    glm::vec4 uvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 rect_{0.0f};
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
