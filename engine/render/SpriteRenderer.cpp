/*
 * Places the drawn rectangle around the owner's origin, which is where the pivot falls.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

glm::vec4 SpriteRenderer::localRect() const {
    const glm::vec2 size = sprite_ ? sprite_->size() : size_;
    const glm::vec2 pivot = sprite_ ? sprite_->pivot() : glm::vec2(0.5f);
    // Size (2, 4) with pivot (0.5, 0) gives -1, 0, 1, 4.
    const glm::vec2 low = -pivot * size;
    return {low.x, low.y, low.x + size.x, low.y + size.y};
}

}  // namespace Engine
