/*
 * Appends quads to the flat list, carrying their local corners to the screen as they are added;
 * AddRect works out a rectangle's corners and passes them to Add.
 */
#include "engine/ui/DrawList.h"

namespace Engine::UI {

void DrawList::Add(const std::shared_ptr<Texture>& texture, const glm::mat4& localToScreen,
                   const glm::vec2 (&local)[4], const glm::vec2 (&uv)[4], const glm::vec4& color) {
    Quad& quad = quads_.emplace_back();
    quad.texture = texture;
    quad.color = color;
    // Copied per quad, so a later SetStencil leaves this one as it is.
    quad.stencil = stencil_;
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = {glm::vec2(localToScreen * glm::vec4(local[i], 0.0f, 1.0f)), uv[i]};
}

void DrawList::AddRect(const std::shared_ptr<Texture>& texture, const glm::mat4& localToScreen, const Rect& local,
                       const glm::vec4& uvRect, const glm::vec4& color) {
    const glm::vec2 corners[4] = {local.min(), {local.x + local.width, local.y}, local.max(),
                                  {local.x, local.y + local.height}};
    // Same corner order as above, so index i pairs each corner with its texture coordinate.
    const glm::vec2 uv[4] = {{uvRect.x, uvRect.y}, {uvRect.z, uvRect.y}, {uvRect.z, uvRect.w}, {uvRect.x, uvRect.w}};
    Add(texture, localToScreen, corners, uv, color);
}

}  // namespace Engine::UI
