#pragma once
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
    // (colours as RGBA floats, clamped); for sprites drawn in code.
    static std::shared_ptr<Texture> FromFunction(int width, int height,
                                                 const std::function<glm::vec4(glm::vec2 uv)>& shade);

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    void SetFilter(Filter filter);

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    glm::vec4 GetPixel(int x, int y) const;
    // Out-of-range pixels are ignored. Call Apply() after a batch of changes.
    void SetPixel(int x, int y, const glm::vec4& color);
    void Apply() { ++version_; }

private:
    std::uint64_t id_;
    std::uint32_t version_ = 1;
    int width_;
    int height_;
    Filter filter_ = Filter::Bilinear;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
