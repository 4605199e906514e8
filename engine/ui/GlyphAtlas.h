#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine::UI {

// The glyphs a font has drawn so far, packed in shelves from the bottom up
// into an Alpha8 texture that starts small and grows taller when a glyph no
// longer fits (the taller atlas is a new texture; what was drawn with the
// old one stays right). Glyphs keep their place for the atlas's life, with
// kPadding transparent pixels between them and at the edges.
class GlyphAtlas {
public:
    static constexpr int kWidth = 2048;
    static constexpr int kFirstHeight = 128;
    static constexpr int kMaxHeight = 2048;
    static constexpr int kPadding = 2;

    // Places coverage (width x height bytes, rows from the top down) and
    // returns its texels {min x, min y, max x, max y}, y up. A full atlas (or
    // an empty bitmap) gives an empty box in the transparent corner.
    glm::ivec4 Add(int width, int height, const std::uint8_t* coverage);
    // Texels as texture coordinates of the current texture.
    glm::vec4 Uv(const glm::ivec4& texels) const;
    // Made on first use.
    const std::shared_ptr<Texture>& texture();

private:
    // Whether a width x height block fits at the pen, on this shelf or the next.
    bool Place(int width, int height);

    std::shared_ptr<Texture> texture_;
    int penX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace Engine::UI
