#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(int width, int height)
    : id_(NextTextureId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Texture::Texture(int width, int height, Deferred)
    : id_(NextTextureId()), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::shared_ptr<Texture> Texture::FromCoverage(int width, int height, std::vector<std::uint8_t> coverage) {
    std::shared_ptr<Texture> texture(new Texture(width, height, Deferred{}));
    texture->fill_ = [coverage = std::move(coverage)](const Texture& t) {
        const std::size_t w = static_cast<std::size_t>(t.width_);
        for (std::size_t row = 0; row < static_cast<std::size_t>(t.height_) && (row + 1) * w <= coverage.size(); ++row) {
            std::uint8_t* p = &t.pixels_[(static_cast<std::size_t>(t.height_) - 1 - row) * w * 4];
            for (std::size_t x = 0; x < w; ++x, p += 4) {
                p[0] = p[1] = p[2] = 255;
                p[3] = coverage[row * w + x];
            }
        }
    };
    return texture;
}

void Texture::MakeNow() const {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    const std::function<void(const Texture&)> fill = std::move(fill_);
    fill_ = nullptr;
    fill(*this);
}

void Texture::SetFilter(Filter filter) {
    filter_ = filter;
    Apply();
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    Make();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Make();
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

}  // namespace Engine
