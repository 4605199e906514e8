/*
 * Holds a picture as four bytes per pixel, row after row, and reads single pixels back as floats.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace Engine {

// Negative sizes become 0 before the multiplication, where they would turn into huge unsigned
// counts.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

glm::vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

}  // namespace Engine
