/*
 * Works out which pixels two frames may differ in, as whole-pixel rectangles that stay inside the
 * frame. Pieces are paired by their place in drawing order, and the old and new rectangles of each
 * pair that differs are joined.
 */
#include "engine/render/FramePieces.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PixelRect PixelRect::Grown(int margin, int width, int height) const {
    return {std::max(x0 - margin, 0), std::max(y0 - margin, 0), std::min(x1 + margin, width),
            std::min(y1 + margin, height)};
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    // An empty rectangle may lie anywhere, so its corners must not stretch the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelRect FramePieces::ChangedFrom(const FramePieces& drawn, int width, int height) const {
    const PixelRect whole{0, 0, width, height};
    if (pieces_.size() != drawn.pieces_.size()) return whole;
    // The box starts inside out, low corner at 1e9 and high corner at -1e9, so the first rectangle
    // joined replaces both.
    glm::vec4 changed(kAnywhere.z, kAnywhere.w, kAnywhere.x, kAnywhere.y);  // nothing yet
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // Only looks are compared: a piece that moves must change its look too, or its rectangles
        // are left out.
        if (pieces_[i].look == drawn.pieces_[i].look) continue;
        for (const glm::vec4& r : {pieces_[i].rect, drawn.pieces_[i].rect}) {
            changed = {std::min(changed.x, r.x), std::min(changed.y, r.y), std::max(changed.z, r.z),
                       std::max(changed.w, r.w)};
        }
    }
    // Whole pixels, rounded outwards, inside the frame.
    const auto clampTo = [](float v, int limit) {
        // Clamped while still a float, because casting a value beyond int's range is undefined.
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    PixelRect rect{clampTo(std::floor(changed.x), width), clampTo(std::floor(changed.y), height),
                   clampTo(std::ceil(changed.z), width), clampTo(std::ceil(changed.w), height)};
    // With no change the inside-out box clamps to x0 = width, x1 = 0, which is empty and becomes
    // the plain zero rectangle.
    return rect.empty() ? PixelRect{} : rect;
}

}  // namespace Engine
