/*
 * Draws each picture by giving the texture a function that turns a uv position into a colour. The
 * shapes measure a texel's signed distance to their edge, and Coverage turns that into an alpha
 * which falls from 1 to 0 across one texel, giving the soft edge. RoundedRect, Circle and Gear
 * store alpha alone and take their tint later, while Coin and Backdrop carry their own colours.
 * Each call draws a new texture, so a caller that needs a picture often should keep the sprite.
 */
#include "authoring/UiSprites.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Coverage of an edge at signed distance d (negative inside), in texels.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// White shapes keep only their alpha (Alpha8 textures).
glm::vec4 White(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

std::shared_ptr<Engine::Sprite> SpriteOf(std::shared_ptr<Engine::Texture> texture) {
    return Engine::Sprite::Create(std::move(texture));
}

// Distance from the centre in texels, for a square texture of `pixels`.
float RadiusAt(glm::vec2 uv, int pixels) { return glm::length(uv - glm::vec2(0.5f)) * static_cast<float>(pixels); }

}  // namespace

std::shared_ptr<Engine::Sprite> UiSprites::RoundedRect(const glm::vec2& size, float radius, float resolution) {
    // Fractions are dropped, and at least 2 texels are kept so that a tiny size still gives a
    // texture: 940 x 170 at 0.5 becomes 470 x 85.
    const glm::ivec2 pixels = glm::max(glm::ivec2(size * resolution), glm::ivec2(2));
    const glm::vec2 half = glm::vec2(pixels) * 0.5f;
    // A larger radius would turn the box of corner centres inside out; at half the shorter side
    // the ends are full half circles.
    const float r = std::min(radius * resolution, std::min(half.x, half.y));
    return SpriteOf(Engine::Texture::FromFunction(pixels.x, pixels.y, [=](glm::vec2 uv) {
        const glm::vec2 q = glm::abs((uv - 0.5f) * glm::vec2(pixels)) - (half - r);
        // The first term measures beyond the corner centres, the second inside them. For 470 x 85
        // with r = 42.5, the middle gives -42.5 (opaque) and the middle of the right end gives 0,
        // an alpha of one half.
        const float d = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
        return White(Coverage(d));
    }, Engine::Texture::Format::Alpha8));
}

std::shared_ptr<Engine::Sprite> UiSprites::Circle(int pixels) {
    // One texel of margin keeps the soft edge inside the texture: 64 pixels give a radius of 31,
    // and alpha reaches 0 at 31.5, before the border at 32.
    const float r = static_cast<float>(pixels) * 0.5f - 1.0f;
    return SpriteOf(Engine::Texture::FromFunction(pixels, pixels, [=](glm::vec2 uv) {
        return White(Coverage(RadiusAt(uv, pixels) - r));
    }, Engine::Texture::Format::Alpha8));
}

std::shared_ptr<Engine::Sprite> UiSprites::Gear(int pixels) {
    const float size = static_cast<float>(pixels);
    return SpriteOf(Engine::Texture::FromFunction(pixels, pixels, [=](glm::vec2 uv) {
        const glm::vec2 p = uv - glm::vec2(0.5f);
        const float angle = std::atan2(p.y, p.x);
        // Teeth: a square wave of eight around the wheel, softened.
        const float tooth = std::clamp(std::cos(angle * 8.0f) * 3.0f + 0.5f, 0.0f, 1.0f);
        // The radius swings between 0.34 of the size in the gaps and 0.45 at the teeth, which
        // stays under the 0.5 where the texture ends.
        const float outer = size * (0.34f + 0.11f * tooth);
        const float r = RadiusAt(uv, pixels);
        const float wheel = Coverage(r - outer);
        const float hole = Coverage(r - size * 0.14f);
        return White(wheel * (1.0f - hole));
    }, Engine::Texture::Format::Alpha8));
}

std::shared_ptr<Engine::Sprite> UiSprites::Coin(int pixels, const glm::vec4& face, const glm::vec4& rim) {
    const float size = static_cast<float>(pixels);
    return SpriteOf(Engine::Texture::FromFunction(pixels, pixels, [=](glm::vec2 uv) {
        const float r = RadiusAt(uv, pixels);
        const float disc = Coverage(r - (size * 0.5f - 1.0f));
        const float inFace = Coverage(r - size * 0.40f);
        // A disc less a smaller disc leaves a band, from 15.36 to 19.2 texels out on a 64-pixel
        // coin.
        const float ring = Coverage(r - size * 0.30f) * (1.0f - Coverage(r - size * 0.24f));
        // A light from the upper left.
        const float shine = 1.0f + 0.18f * (uv.y - uv.x);
        glm::vec4 color = glm::mix(rim, face * shine, inFace);
        color = glm::mix(color, rim, ring * 0.8f);
        // Only the outline sets the alpha; those of face and rim are ignored.
        return glm::vec4(glm::vec3(color), disc);
    }));
}

std::shared_ptr<Engine::Sprite> UiSprites::Backdrop(const glm::vec4& top, const glm::vec4& bottom) {
    // Small: a smooth picture scales up well.
    constexpr int kWidth = 135;
    constexpr int kHeight = 240;
    struct Bubble {
        glm::vec2 centre;
        float radius;
    };
    static constexpr std::array<Bubble, 5> kBubbles{{
        {{0.18f, 0.82f}, 0.16f},
        {{0.86f, 0.66f}, 0.22f},
        {{0.30f, 0.30f}, 0.12f},
        {{0.78f, 0.16f}, 0.18f},
        {{0.55f, 0.52f}, 0.08f},
    }};
    return SpriteOf(Engine::Texture::FromFunction(kWidth, kHeight, [=](glm::vec2 uv) {
        glm::vec4 color = glm::mix(bottom, top, uv.y);
        // Heights are measured in widths (240 / 135 = 1.78), since plain uv distances would
        // stretch the bubbles into ovals.
        const glm::vec2 p(uv.x, uv.y * static_cast<float>(kHeight) / kWidth);
        for (const Bubble& b : kBubbles) {
            const glm::vec2 c(b.centre.x, b.centre.y * static_cast<float>(kHeight) / kWidth);
            // The edge softens over 1/60 of the width, about 2.25 texels.
            const float inside = std::clamp((b.radius - glm::length(p - c)) * 60.0f, 0.0f, 1.0f);
            color = glm::mix(color, glm::vec4(1.0f), inside * 0.10f);
        }
        return glm::vec4(glm::vec3(color), 1.0f);
    }));
}
