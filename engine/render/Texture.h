#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// An RGBA8 picture in memory, rows from the bottom up (as GL samples them).
// Plain data: the renderer uploads it, keyed by id(), again whenever
// version() changes.
class Texture {
public:
    enum class Filter : std::int32_t { Point = 0, Bilinear = 1 };

    Texture(int width, int height);

    // Fills each pixel from shade(uv), with uv the pixel centre in 0..1
    // (colours as RGBA floats, clamped); for sprites drawn in code. The
    // pixels are made the first time anything reads or writes them, so a
    // texture nothing draws (headless, in the simulator) costs neither time
    // nor memory: shade must own what it uses (capture by value). They are
    // made on the thread that first reads them; textures shared between
    // worlds on several threads are drawn by one of them at most.
    template <typename Shade>
    static std::shared_ptr<Texture> FromFunction(int width, int height, Shade shade) {
        std::shared_ptr<Texture> texture(new Texture(width, height, Deferred{}));
        texture->fill_ = [shade = std::move(shade)](const Texture& t) { t.Fill(shade); };
        return texture;
    }

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    void SetFilter(Filter filter);

    // White pixels with the alpha of coverage, one byte per pixel, rows from
    // the top down (as font rasterisers give them); made on first use, like
    // FromFunction's.
    static std::shared_ptr<Texture> FromCoverage(int width, int height, std::vector<std::uint8_t> coverage);

    const std::vector<std::uint8_t>& pixels() const {
        Make();
        return pixels_;
    }
    // Whether the pixels exist yet (see FromFunction).
    bool made() const { return !fill_; }
    glm::vec4 GetPixel(int x, int y) const;
    // Out-of-range pixels are ignored. Call Apply() after a batch of changes.
    void SetPixel(int x, int y, const glm::vec4& color);
    void Apply() { ++version_; }

private:
    struct Deferred {};
    Texture(int width, int height, Deferred);

    void Make() const {
        if (fill_) MakeNow();
    }
    void MakeNow() const;
    template <typename Shade>
    void Fill(const Shade& shade) const;
    static std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    std::uint64_t id_;
    std::uint32_t version_ = 1;
    int width_;
    int height_;
    Filter filter_ = Filter::Bilinear;
    // Made on first use (see FromFunction): until then fill_ is set and
    // pixels_ empty.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::function<void(const Texture&)> fill_;
};

template <typename Shade>
void Texture::Fill(const Shade& shade) const {
    std::uint8_t* p = pixels_.data();
    for (int y = 0; y < height_; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height_);
        for (int x = 0; x < width_; ++x, p += 4) {
            const glm::vec4 c = shade(glm::vec2((static_cast<float>(x) + 0.5f) / static_cast<float>(width_), v));
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
}

}  // namespace Engine
