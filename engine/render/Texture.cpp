/*
 * Holds pixels that are either allocated at once or made by fill_ on first use. Reads go through
 * Make, while edits go through Edited, which also drops fill_ so that the changed pixels can't be
 * released. Edits leave version() alone until Apply is called.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
std::uint64_t NextTextureId() {
    // Atomic, since textures may be created on several threads and caches tell them apart by id.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(int width, int height)
    : id_(NextTextureId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

// Leaves pixels_ empty: the caller must set fill_ or size the pixels itself.
Texture::Texture(int width, int height, Deferred, Format format)
    : id_(NextTextureId()), width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {}

std::shared_ptr<Texture> Texture::Alpha(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height, Deferred{}, Format::Alpha8));
    texture->pixels_.assign(texture->byteCount(), 0);
    return texture;
}

void Texture::MakeNow() const {
    // Sized first, because Fill writes straight through pixels_.data(). fill_ is kept, so released
    // pixels can be made again.
    pixels_.assign(byteCount(), 0);
    fill_(*this);
}

void Texture::SetFilter(Filter filter) {
    filter_ = filter;
    // The new version tells the renderer to take up the filter.
    Apply();
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    Make();
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == Format::Alpha8) return glm::vec4(1.0f, 1.0f, 1.0f, pixels_[at] / 255.0f);
    const std::uint8_t* p = &pixels_[at * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Edited();
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == Format::Alpha8) {
        pixels_[at] = ToByte(color.a);
        return;
    }
    std::uint8_t* p = &pixels_[at * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture::SetCoverage(int x, int y, int width, int height, const std::uint8_t* coverage) {
    Edited();
    for (int row = 0; row < height; ++row) {
        // Coverage runs top down and the texture bottom up: with y 10 and height 4, row 0 lands on
        // 13 and row 3 on 10.
        const int ty = y + height - 1 - row;
        if (ty < 0 || ty >= height_) continue;
        // Starts past the columns left of the texture: x -3 begins at column 3.
        for (int column = std::max(0, -x); column < width && x + column < width_; ++column) {
            const std::uint8_t alpha = coverage[static_cast<std::size_t>(row) * width + column];
            const std::size_t at = static_cast<std::size_t>(ty) * width_ + x + column;
            if (format_ == Format::Alpha8) {
                pixels_[at] = alpha;
            } else {
                std::uint8_t* p = &pixels_[at * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = alpha;
            }
        }
    }
}

std::shared_ptr<Texture> Texture::Taller(int height) const {
    std::shared_ptr<Texture> taller(new Texture(width_, std::max(height, height_), Deferred{}, format_));
    taller->filter_ = filter_;
    // pixels() makes deferred pixels first. The width is unchanged and rows run bottom up, so the
    // zeros appended next become the top rows.
    taller->pixels_ = pixels();
    taller->pixels_.resize(taller->byteCount(), 0);
    return taller;
}

}  // namespace Engine
