/*
 * Packs bitmaps left to right on shelves and doubles the texture's height when a shelf would pass
 * its top. Add lets Place settle the pen first, then copies the pixels and moves the pen past
 * them.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace Engine::UI {

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
    if (!texture_) texture_ = Texture::Alpha(kWidth, kFirstHeight);
    return texture_;
}

bool GlyphAtlas::Place(int width, int height) {
    // With the pen at 2000, a glyph 44 wide just fits (2048), while one 45 wide opens a new shelf
    // above the tallest glyph of this one.
    if (penX_ + kPadding + width + kPadding > kWidth) {
        shelfY_ += kPadding + shelfHeight_;
        penX_ = 0;
        shelfHeight_ = 0;
    }
    const int top = shelfY_ + kPadding + height + kPadding;
    if (width + 2 * kPadding > kWidth || top > kMaxHeight) return false;
    while (texture()->height() < top) texture_ = texture_->Taller(texture_->height() * 2);
    return true;
}

glm::ivec4 GlyphAtlas::Add(int width, int height, const std::uint8_t* coverage) {
    if (width <= 0 || height <= 0 || !Place(width, height)) return glm::ivec4(0);
    const glm::ivec2 at(penX_ + kPadding, shelfY_ + kPadding);
    texture()->SetCoverage(at.x, at.y, width, height, coverage);
    texture_->Apply();
    // The right padding is left out, as the next glyph brings its own on the left.
    penX_ = at.x + width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {at.x, at.y, at.x + width, at.y + height};
}

glm::vec4 GlyphAtlas::Uv(const glm::ivec4& texels) const {
    const float width = static_cast<float>(kWidth);
    const float height = static_cast<float>(texture_ ? texture_->height() : kFirstHeight);
    return glm::vec4(texels) / glm::vec4(width, height, width, height);
}

}  // namespace Engine::UI
