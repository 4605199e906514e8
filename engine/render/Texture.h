#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// A picture in memory, rows from the bottom up (as GL samples them): RGBA8,
// or Alpha8 (white pixels that keep only their alpha, one byte each, for
// glyph atlases). Plain data: the renderer uploads it, keyed by id(), again
// whenever version() changes.
class Texture {
public:
    enum class Filter : std::int32_t { Point = 0, Bilinear = 1 };
    enum class Format : std::int32_t { Rgba8 = 0, Alpha8 = 1 };

    Texture(int width, int height);

    // Fills each pixel from shade(uv), with uv the pixel centre in 0..1
    // (colours as RGBA floats, clamped); for sprites drawn in code. The
    // pixels are made the first time anything reads or writes them, so a
    // texture nothing draws (headless, in the simulator) costs neither time
    // nor memory: shade must own what it uses (capture by value). They are
    // made on the thread that first reads them; textures shared between
    // worlds on several threads are drawn by one of them at most. An Alpha8
    // texture keeps only the alpha (for white shapes that are tinted).
    template <typename Shade>
    static std::shared_ptr<Texture> FromFunction(int width, int height, Shade shade, Format format = Format::Rgba8) {
        std::shared_ptr<Texture> texture(new Texture(width, height, Deferred{}, format));
        texture->fill_ = [shade = std::move(shade)](const Texture& t) { t.Fill(shade); };
        return texture;
    }

    // An Alpha8 texture, transparent all over.
    static std::shared_ptr<Texture> Alpha(int width, int height);

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    Filter filter() const { return filter_; }
    void SetFilter(Filter filter);

    // Four bytes a pixel for RGBA8, one (the alpha) for Alpha8.
    const std::vector<std::uint8_t>& pixels() const {
        Make();
        return pixels_;
    }
    // Whether the pixels exist now (see FromFunction and ReleasePixels).
    bool made() const { return !fill_ || !pixels_.empty(); }
    // Lets go of the pixels of a FromFunction texture that nothing has
    // changed: they are made again if anything reads them. The renderer calls
    // it once it has its own copy.
    void ReleasePixels() const {
        if (fill_) std::vector<std::uint8_t>().swap(pixels_);
    }
    glm::vec4 GetPixel(int x, int y) const;
    // Out-of-range pixels are ignored; an Alpha8 texture keeps only the
    // alpha. Call Apply() after a batch of changes.
    void SetPixel(int x, int y, const glm::vec4& color);
    // Writes coverage, one byte a pixel with rows from the top down (as font
    // rasterisers give them), as white pixels of that alpha into the block
    // whose bottom-left pixel is (x, y). Pixels outside the texture are left
    // out. Call Apply() after a batch of changes.
    void SetCoverage(int x, int y, int width, int height, const std::uint8_t* coverage);
    // A copy (with an id of its own) with transparent rows added at the top
    // up to height rows; pixels stay where they were, counted from the bottom.
    std::shared_ptr<Texture> Taller(int height) const;
    void Apply() { ++version_; }

private:
    struct Deferred {};
    Texture(int width, int height, Deferred, Format format = Format::Rgba8);

    std::size_t byteCount() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * (format_ == Format::Rgba8 ? 4 : 1);
    }

    void Make() const {
        if (fill_ && pixels_.empty()) MakeNow();
    }
    // After a change the pixels are the only copy: they stay.
    void Edited() {
        Make();
        fill_ = nullptr;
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
    Format format_ = Format::Rgba8;
    Filter filter_ = Filter::Bilinear;
    // Made on first use (see FromFunction) while fill_ is set and pixels_
    // empty; fill_ stays until the pixels are changed.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::function<void(const Texture&)> fill_;
};

template <typename Shade>
void Texture::Fill(const Shade& shade) const {
    std::uint8_t* p = pixels_.data();
    for (int y = 0; y < height_; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height_);
        for (int x = 0; x < width_; ++x) {
            const glm::vec4 c = shade(glm::vec2((static_cast<float>(x) + 0.5f) / static_cast<float>(width_), v));
            if (format_ == Format::Alpha8) {
                *p++ = ToByte(c.a);
                continue;
            }
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
            p += 4;
        }
    }
}

}  // namespace Engine
