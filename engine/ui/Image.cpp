/*
 * Turns an image into textured quads for the draw list: one for a simple image, or the pieces
 * FillGeometry cuts for a filled one. Setters report a look change only when the stored value
 * differs.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

#include "engine/ui/DrawList.h"
#include "engine/ui/UiNode.h"

namespace Engine::UI {

namespace {
// A named empty pointer, so the reference in Populate has a lasting object to bind to without a
// sprite.
const std::shared_ptr<Texture> kNoTexture;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    LookChanged();
}

// Clamped before the comparison, so 1.5 on a full image changes nothing.
void Image::SetFillAmount(float amount) { Set(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::Populate(DrawList& list, const UiNode& node) {
    const glm::vec4 color = DrawnColor(node);
    if (color.a <= 0.0f) return;
    const std::shared_ptr<Texture>& texture = sprite_ ? sprite_->texture() : kNoTexture;
    const glm::vec4 uvRect = sprite_ ? sprite_->uvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    if (type_ == Type::Simple) {
        list.AddRect(texture, node.localToScreen, node.rect, uvRect, color);
        return;
    }
    FillGeometry::Piece pieces[FillGeometry::kMaxPieces];
    const int count = FillGeometry::Build(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, pieces);
    const glm::vec2 uvMin(uvRect.x, uvRect.y);
    const glm::vec2 uvSize(uvRect.z - uvRect.x, uvRect.w - uvRect.y);
    for (int p = 0; p < count; ++p) {
        glm::vec2 local[4];
        glm::vec2 uv[4];
        for (int i = 0; i < 4; ++i) {
            // The same unit corner drives position and texture: 0.25 in a rectangle from x 10, 200
            // wide, gives 60, and in a u range of 0.5 to 1 gives 0.625.
            const glm::vec2 unit = pieces[p].corners[i];
            local[i] = node.rect.min() + unit * node.rect.size();
            uv[i] = uvMin + unit * uvSize;
        }
        list.Add(texture, node.localToScreen, local, uv, color);
    }
}

}  // namespace Engine::UI
