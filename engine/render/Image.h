#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// An RGBA8 picture read back from a frame. Rows run from the bottom up, so
// At(x, y) takes screen coordinates (origin at the bottom left), the same as
// Camera::WorldToScreenPoint.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Channels from 0 to 1; transparent black outside the picture.
    glm::vec4 At(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
