#include "authoring/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Shapes are signed distances in units of the icon's side (0..1, y up);
// negative inside.
using Shape = std::function<float(glm::vec2)>;

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab)) - halfWidth;
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - (half - radius);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Disc(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// An arc of a ring around centre, between the angles (radians) from +x.
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float halfWidth, float from, float to) {
    const glm::vec2 d = p - centre;
    const float angle = std::atan2(d.y, d.x);
    if (angle < from || angle > to) return 1.0f;
    return std::abs(glm::length(d) - radius) - halfWidth;
}

float Union(float a, float b) { return std::min(a, b); }

constexpr float kStroke = 0.045f;

// The slash cuts a gap through the icon and then draws itself.
float Slashed(float shape, glm::vec2 p) {
    const glm::vec2 a{0.18f, 0.82f};
    const glm::vec2 b{0.82f, 0.18f};
    const float gap = Segment(p, a, b, kStroke * 2.2f);
    return Union(std::max(shape, -gap), Segment(p, a, b, kStroke));
}

std::shared_ptr<Engine::Sprite> Draw(int pixels, Shape shape, bool slashed) {
    const float size = static_cast<float>(pixels);
    auto texture = Engine::Texture::FromFunction(pixels, pixels, [=](glm::vec2 uv) {
        const float d = slashed ? Slashed(shape(uv), uv) : shape(uv);
        return glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(0.5f - d * size, 0.0f, 1.0f));
    });
    return Engine::Sprite::Create(std::move(texture));
}

}  // namespace

std::shared_ptr<Engine::Sprite> HudSprites::Tick(int pixels) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            return Union(Segment(p, {0.24f, 0.52f}, {0.42f, 0.32f}, 0.07f),
                         Segment(p, {0.42f, 0.32f}, {0.78f, 0.70f}, 0.07f));
        },
        false);
}

std::shared_ptr<Engine::Sprite> HudSprites::Cross(int pixels) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            return Union(Segment(p, {0.28f, 0.28f}, {0.72f, 0.72f}, 0.07f),
                         Segment(p, {0.28f, 0.72f}, {0.72f, 0.28f}, 0.07f));
        },
        false);
}

std::shared_ptr<Engine::Sprite> HudSprites::Speaker(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const float body = Box(p, {0.27f, 0.5f}, {0.08f, 0.10f}, 0.02f);
            // The cone: a trapezoid widening to the right.
            const float t = std::clamp((p.x - 0.32f) / 0.18f, 0.0f, 1.0f);
            const float halfHeight = 0.10f + 0.14f * t;
            const float cone = std::max({0.32f - p.x, p.x - 0.50f, std::abs(p.y - 0.5f) - halfHeight});
            const float waves = Union(Arc(p, {0.50f, 0.5f}, 0.12f, kStroke * 0.8f, -0.9f, 0.9f),
                                      Arc(p, {0.50f, 0.5f}, 0.24f, kStroke * 0.8f, -0.9f, 0.9f));
            return Union(Union(body, cone), waves);
        },
        slashed);
}

std::shared_ptr<Engine::Sprite> HudSprites::Note(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const float heads = Union(Disc(p, {0.33f, 0.30f}, 0.09f), Disc(p, {0.67f, 0.36f}, 0.09f));
            const float stems = Union(Segment(p, {0.41f, 0.30f}, {0.41f, 0.74f}, kStroke * 0.8f),
                                      Segment(p, {0.75f, 0.36f}, {0.75f, 0.80f}, kStroke * 0.8f));
            const float beam = Segment(p, {0.41f, 0.74f}, {0.75f, 0.80f}, kStroke * 1.4f);
            return Union(Union(heads, stems), beam);
        },
        slashed);
}

std::shared_ptr<Engine::Sprite> HudSprites::Vibration(int pixels, bool slashed) {
    return Draw(
        pixels,
        [](glm::vec2 p) {
            const float outline = std::abs(Box(p, {0.5f, 0.5f}, {0.13f, 0.24f}, 0.05f)) - kStroke * 0.7f;
            float marks = 1.0f;
            for (const float side : {-1.0f, 1.0f})
                for (const float offset : {0.21f, 0.31f})
                    marks = Union(marks, Segment(p, {0.5f + side * offset, 0.40f}, {0.5f + side * offset, 0.60f},
                                                 kStroke * 0.7f));
            return Union(outline, marks);
        },
        slashed);
}
