#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite, tinted by color(), in its owner's local x-y plane facing
// -z. Without a sprite it draws a solid rectangle of size() centred on the
// owner. Sprites are always blended (alpha unless set to additive).
class SpriteRenderer : public RenderComponent {
public:
    RenderKind renderKind() const override { return RenderKind::Sprite; }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // World size of the solid rectangle drawn when there is no sprite.
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend == BlendMode::Opaque ? BlendMode::Alpha : blend; }

    // The drawn rectangle in local units: min x, min y, max x, max y.
    glm::vec4 localRect() const;

private:
    std::shared_ptr<Sprite> sprite_;
    glm::vec4 color_{1.0f};
    glm::vec2 size_{1.0f};
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace Engine
