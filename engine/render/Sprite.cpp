/*
 * Builds sprites and converts their pixel rectangles to texture coordinates; the whole-texture
 * Create goes through the other one, so both share its limit on pixelsPerUnit.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // size() divides by this, so zero or a negative value is raised to a tiny positive one.
    sprite->pixelsPerUnit_ = std::max(pixelsPerUnit, 1e-6f);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Measured before the move below empties the pointer.
    const glm::vec4 rect(0.0f, 0.0f, texture ? texture->width() : 1, texture ? texture->height() : 1);
    return Create(std::move(texture), rect, glm::vec2(0.5f), pixelsPerUnit);
}

glm::vec4 Sprite::uvRect() const {
    if (!texture_) return {0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec2 size(texture_->width(), texture_->height());
    // In a 128 pixel wide texture, x 32 and width 64 give u from 0.25 to 0.75.
    return {rect_.x / size.x, rect_.y / size.y, (rect_.x + rect_.z) / size.x, (rect_.y + rect_.w) / size.y};
}

}  // namespace Engine
