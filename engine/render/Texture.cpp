#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height)
    : id_(NextTextureId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::shared_ptr<Texture> Texture::FromFunction(int width, int height,
                                               const std::function<glm::vec4(glm::vec2 uv)>& shade) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) {
            const glm::vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(texture->width()),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(texture->height()));
            texture->SetPixel(x, y, shade(uv));
        }
    return texture;
}

void Texture::SetFilter(Filter filter) {
    filter_ = filter;
    Apply();
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

}  // namespace Engine
