/*
 * Packs glyph bitmaps into an alpha texture that grows in height, first as solid blocks added
 * directly and then through a loaded font. Add returns a pixel box whose z and w lie one past the
 * last column and row, and an all-zero box when nothing was placed. Boxes stay valid when the
 * texture grows, while texture coordinates depend on its current height. The font tests watch the
 * atlas's version, which rises when something new is drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FontLoader.h"
#include "engine/ui/GlyphAtlas.h"

namespace Engine::UI {
namespace {

// A solid block of coverage.
std::vector<std::uint8_t> Block(int width, int height) {
    // A coverage of 255 reads back as an alpha of 1. The product is taken in int, so it has to fit
    // there.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 255);
}

// Whether any pixel of the box, or of the ring of `margin` pixels around it, is inked.
bool Inked(const Texture& texture, glm::ivec4 box, int margin) {
    // Pixels inside the box are skipped, as the glyph itself inks them, and only the ring is
    // tested. For a box from x = 10 to 50 and a margin of 1, x runs from 9 to 50, and only 9 and
    // 50 lie outside. The caller must see to it that the ring stays within the texture.
    for (int y = box.y - margin; y < box.w + margin; ++y)
        for (int x = box.x - margin; x < box.z + margin; ++x)
            if ((x < box.x || x >= box.z || y < box.y || y >= box.w) && texture.GetPixel(x, y).a > 0.0f) return true;
    return false;
}

TEST(GlyphAtlas, PacksGlyphsApartAndGrowsTallerKeepingThem) {
    GlyphAtlas atlas;
    const auto tall = Block(40, 100);
    std::vector<glm::ivec4> boxes;
    // Enough to fill several shelves: the atlas must grow past its first height.
    for (int i = 0; i < 120; ++i) boxes.push_back(atlas.Add(40, 100, tall.data()));
    // Taken after the last Add, so the checks below look at the texture as it is once grown.
    const Texture& texture = *atlas.texture();
    EXPECT_GT(texture.height(), GlyphAtlas::kFirstHeight);
    EXPECT_EQ(texture.format(), Texture::Format::Alpha8);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::ivec4 box = boxes[i];
        // Asserted, since the pixel checks that follow rely on a box of the right size.
        ASSERT_EQ(box.z - box.x, 40);
        ASSERT_EQ(box.w - box.y, 100);
        // These four bounds also keep the ring that Inked() reads inside the texture.
        EXPECT_GE(box.x, GlyphAtlas::kPadding);
        EXPECT_GE(box.y, GlyphAtlas::kPadding);
        EXPECT_LE(box.z + GlyphAtlas::kPadding, texture.width());
        EXPECT_LE(box.w + GlyphAtlas::kPadding, texture.height());
        EXPECT_EQ(texture.GetPixel(box.x, box.y).a, 1.0f) << "drawn, and kept through the growth";
        EXPECT_EQ(texture.GetPixel(box.z - 1, box.w - 1).a, 1.0f);
        EXPECT_FALSE(Inked(texture, box, GlyphAtlas::kPadding)) << "a neighbour bleeds into the padding";
    }
    // Multiplying by the size gives the pixel edges back, which holds only if Uv uses the height
    // after the growth.
    const glm::vec4 uv = atlas.Uv(boxes.back());
    EXPECT_FLOAT_EQ(uv.x * static_cast<float>(texture.width()), static_cast<float>(boxes.back().x));
    EXPECT_FLOAT_EQ(uv.w * static_cast<float>(texture.height()), static_cast<float>(boxes.back().w));
}

TEST(GlyphAtlas, AFullAtlasOrAnEmptyBitmapGivesAnEmptyBoxInTheTransparentCorner) {
    GlyphAtlas atlas;
    const auto huge = Block(GlyphAtlas::kWidth, 600);
    EXPECT_EQ(atlas.Add(GlyphAtlas::kWidth, 600, huge.data()), glm::ivec4(0)) << "wider than the atlas";
    const auto big = Block(1000, 600);
    // Six blocks fill the atlas up to its greatest height, and a seventh has no place.
    for (int i = 0; i < 6; ++i) EXPECT_NE(atlas.Add(1000, 600, big.data()), glm::ivec4(0)) << i;
    EXPECT_EQ(atlas.texture()->height(), GlyphAtlas::kMaxHeight);
    EXPECT_EQ(atlas.Add(1000, 600, big.data()), glm::ivec4(0)) << "no room left";
    EXPECT_EQ(atlas.Add(0, 0, nullptr), glm::ivec4(0));
    // An empty box points at this pixel, so it has to stay transparent for a quad drawn with it to
    // show nothing.
    EXPECT_EQ(atlas.texture()->GetPixel(0, 0).a, 0.0f);
    // Reads just the first 900 bytes of the big block, all 255. An Add that failed must not close
    // the atlas to smaller glyphs.
    EXPECT_NE(atlas.Add(30, 30, big.data()), glm::ivec4(0)) << "a small one still fits beside the others";
}

TEST(GlyphAtlas, AFontDrawsOnlyTheGlyphsAskedForOnceEach) {
    const auto font = FontLoader::Load(FontLoader::kRegularPath, 48.0f);
    EXPECT_EQ(font->atlas()->height(), GlyphAtlas::kFirstHeight);
    const std::uint32_t untouched = font->atlas()->version();
    // Asking for the coordinates is what draws the glyph, so the version is read before and after.
    const glm::vec4 a = font->Uv(font->GlyphOf(U'A'));
    const std::uint32_t afterA = font->atlas()->version();
    EXPECT_GT(afterA, untouched);
    EXPECT_EQ(font->Uv(font->GlyphOf(U'A')), a);
    EXPECT_EQ(font->atlas()->version(), afterA) << "a glyph is drawn once";
    const glm::vec4 zhe = font->Uv(font->GlyphOf(U'Ж'));
    EXPECT_NE(zhe, a);
    EXPECT_GE(zhe.x, a.z) << "beside the first on its shelf";
    // The glyph's box and its place in the atlas are the same size.
    const Font::Glyph& glyph = font->GlyphOf(U'Ж');
    // Texture width times atlas width gives pixels, so the glyph is shown at the size it was
    // drawn, without scaling.
    EXPECT_FLOAT_EQ((zhe.z - zhe.x) * GlyphAtlas::kWidth, glyph.box.z - glyph.box.x);
    EXPECT_FLOAT_EQ((zhe.w - zhe.y) * font->atlas()->height(), glyph.box.w - glyph.box.y);
    // A space has no pixels and takes no room.
    EXPECT_EQ(font->Uv(font->GlyphOf(U' ')), glm::vec4(0.0f));
}

TEST(GlyphAtlas, TheFirstDigitDrawnBringsAllTenSoACounterNeverGrowsTheAtlasAgain) {
    // A moves counter going 25, 24, ... 19: each digit it reaches first would
    // otherwise upload the whole atlas again in a frame of play.
    const auto font = FontLoader::Load(FontLoader::kRegularPath, 48.0f);
    // A letter comes first, so the rise measured next belongs to the digits and shows that the
    // letter had not brought them along.
    font->Uv(font->GlyphOf(U'A'));
    const std::uint32_t beforeDigits = font->atlas()->version();
    const glm::vec4 two = font->Uv(font->GlyphOf(U'2'));
    const std::uint32_t withDigits = font->atlas()->version();
    EXPECT_GT(withDigits, beforeDigits);
    std::vector<glm::vec4> digits;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) digits.push_back(font->Uv(font->GlyphOf(digit)));
    EXPECT_EQ(font->atlas()->version(), withDigits) << "a digit was drawn later than the first";
    // The loop starts at '0', so index 2 holds the digit drawn first, which must not have moved
    // when the others came.
    EXPECT_EQ(digits[2], two);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(digits[i].z, digits[i].x) << "an empty box";
        // Comparing each digit with those before it covers every pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(digits[i], digits[j]) << "two digits in one place";
    }
    font->Uv(font->GlyphOf(U'B'));
    EXPECT_GT(font->atlas()->version(), withDigits) << "other characters still come one by one";
}

}  // namespace
}  // namespace Engine::UI
