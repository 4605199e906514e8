#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace Engine {
class Sprite;
}

// The menu's pictures, drawn in code. Shapes are white with soft edges, so
// an Image's colour tints them; a sprite is stretched over its element, so
// a rounded rectangle is drawn for the size it is shown at.
class UiSprites {
public:
    // size in canvas units; the texture has `resolution` pixels per unit.
    static std::shared_ptr<Engine::Sprite> RoundedRect(const glm::vec2& size, float radius, float resolution = 0.5f);
    static std::shared_ptr<Engine::Sprite> Circle(int pixels);
    // A gear wheel with eight teeth and a hole.
    static std::shared_ptr<Engine::Sprite> Gear(int pixels);
    // A coin in its own colours: a rim, a face and a raised inner ring.
    static std::shared_ptr<Engine::Sprite> Coin(int pixels, const glm::vec4& face, const glm::vec4& rim);
    // A vertical gradient with a few soft light bubbles, for full screens.
    static std::shared_ptr<Engine::Sprite> Backdrop(const glm::vec4& top, const glm::vec4& bottom);
};
