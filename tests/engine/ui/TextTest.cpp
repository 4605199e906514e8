/*
 * Checks text from the font file up to the quads on a canvas. Font tests load faces, sample the
 * baked atlas and provoke load errors. Layout tests build strings into a TextLayout and compare
 * line counts, glyphs and sizes, mostly against widths measured with the same font, so few font
 * metrics are written down as numbers. The component tests then put a Text on an element and check
 * that its quads, colour and preferred size agree with its rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/FontLoadError.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace Engine::UI {
namespace {

// Alpha of the atlas at a point of a glyph's box (0..1 across, 0..1 up).
float CoverageAt(const Font& font, char32_t c, glm::vec2 at) {
    // The box holds the lower corner in x and y and the upper one in z and w, so mixing by a 0..1
    // point goes from bottom left to top right. GlyphOf substitutes '?' for a missing character,
    // so a caller should pass one the font has.
    const glm::vec4 box = font.Uv(font.GlyphOf(c));
    const glm::vec2 uv = glm::mix(glm::vec2(box.x, box.y), glm::vec2(box.z, box.w), at);
    const Texture& atlas = *font.atlas();
    // The cast rounds down to a single texel without filtering, so sample points should keep clear
    // of a glyph's edges.
    return atlas.GetPixel(static_cast<int>(uv.x * atlas.width()), static_cast<int>(uv.y * atlas.height())).a;
}

TEST(Font, BakesTheDejaVuFontsIntoAnAtlas) {
    for (const auto& font : {FontLoader::Regular(), FontLoader::Bold()}) {
        SCOPED_TRACE(font->name());
        EXPECT_GT(font->ascent(), 0.0f);
        EXPECT_LT(font->descent(), 0.0f);
        EXPECT_GT(font->lineHeight(), font->bakedSize());
        for (char32_t c : {U'A', U'z', U'0', U'é', U'€', U'…'}) EXPECT_NE(font->Find(c), nullptr);
        // Find reports a missing character as null, while GlyphOf hands back the font's own '?'
        // glyph. Comparing addresses proves it is that very glyph and not a copy.
        EXPECT_EQ(font->Find(U'\u4E2D'), nullptr);
        EXPECT_EQ(&font->GlyphOf(U'\u4E2D'), font->Find(U'?'));
        // The foot of an "L" is inked at its bottom right, its top right is
        // empty: the atlas is the right way up.
        EXPECT_GT(CoverageAt(*font, U'L', {0.85f, 0.05f}), 0.5f);
        EXPECT_LT(CoverageAt(*font, U'L', {0.85f, 0.95f}), 0.1f);
        // The atlas carries coverage in its alpha channel; even an empty texel is white, not
        // black.
        EXPECT_EQ(font->atlas()->GetPixel(0, 0), glm::vec4(1, 1, 1, 0));
    }
    EXPECT_GT(FontLoader::Bold()->GlyphOf(U'W').advance, FontLoader::Regular()->GlyphOf(U'W').advance);
}

TEST(Font, AFontThatCannotBeReadIsAClearError) {
    TempDir dir;
    const auto garbage = dir.Path() / "garbage.ttf";
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before the loader opens it.
    std::ofstream(garbage) << "not a font at all";
    const auto empty = dir.Path() / "empty.ttf";
    // Opening and closing the stream leaves a file of zero bytes. The braces matter: with
    // parentheses this would declare a variable named empty.
    std::ofstream{empty};
    struct Case {
        std::filesystem::path path;
        const char* message;
    };
    const Case cases[] = {
        {dir.Path() / "missing.ttf", "cannot open"},
        {dir.Path(), "is a folder"},
        {garbage, "not a TrueType font"},
        {empty, "not a TrueType font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // ADD_FAILURE is reached only when Load returns without throwing. An exception of another
        // type is not caught here and fails the test through the framework.
        try {
            FontLoader::Load(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const FontLoadError& error) {
            // The text has to name the offending path as well as the reason, so both are searched
            // for.
            EXPECT_NE(std::string(error.what()).find(c.path.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Shares one font and one reusable layout. Settings passes the font on as a raw pointer, so the
// shared pointer held here is what keeps it alive while layouts are built.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout::Settings Settings(glm::vec2 size, float fontSize = 40.0f) {
        TextLayout::Settings s;
        s.font = font.get();
        s.fontSize = fontSize;
        s.size = size;
        return s;
    }
    // Measures a single unwrapped line in a box far larger than any text here. It uses a layout of
    // its own, so a test can call it without disturbing the shared one.
    float WidthOf(const std::string& text, float fontSize = 40.0f) {
        TextLayout::Settings s = Settings({1e6f, 1e6f}, fontSize);
        s.wrap = false;
        TextLayout measure;
        measure.Build(text, s);
        return measure.size().x;
    }
    static Rect Bounds(const TextLayout& layout) {
        // Starts inside out so that the first glyph sets both corners. A layout without glyphs
        // would leave them that way, so check that there are some first.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& g : layout.glyphs()) {
            lo = glm::min(lo, g.box.min());
            hi = glm::max(hi, g.box.max());
        }
        return Rect::FromMinMax(lo, hi);
    }

    std::shared_ptr<Font> font = FontLoader::Regular();
    TextLayout layout;
};

TEST_F(TextLayoutTest, AlignsTheBlockInsideItsRectangle) {
    struct Case {
        TextAnchor anchor;
        float horizontal;  // where the ink's centre sits across: 0 left .. 1 right
        float vertical;    // and up: 0 bottom .. 1 top
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 1},    {TextAnchor::UpperCenter, 0.5f, 1}, {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::MiddleRight, 1, 0.5f}, {TextAnchor::LowerLeft, 0, 0},  {TextAnchor::LowerRight, 1, 0},
    };
    // Larger than the text on both axes; the space left over is what the alignment distributes.
    const glm::vec2 size(600, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextLayout::Settings s = Settings(size);
        s.alignment = c.anchor;
        layout.Build("Hello HUD", s);
        ASSERT_EQ(layout.glyphs().size(), 8u);  // the space has no quad
        const Rect ink = Bounds(layout);
        EXPECT_GE(ink.x, 0.0f);
        EXPECT_GE(ink.y, 0.0f);
        EXPECT_LE(ink.max().x, size.x);
        EXPECT_LE(ink.max().y, size.y);
        // Within a few units of the side it is aligned to (side bearings and the
        // gap between the ink and the line's ascent or descent).
        const float slackX = size.x - ink.width;
        const float slackY = size.y - ink.height;
        // Slack is the free space beside the ink, and the fraction says how much of it lies to the
        // left: none for left, half for centre, the whole for right. With y upwards, the same
        // holds from the bottom, so Upper expects the full slack below the ink.
        EXPECT_NEAR(ink.x, slackX * c.horizontal, 0.1f * slackX + 6.0f);
        EXPECT_NEAR(ink.y, slackY * c.vertical, 0.1f * slackY + 12.0f);
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    const std::string text = "one two three four";
    // Wide enough for the longer of the two expected lines, with one unit to spare for rounding.
    // The check below makes sure "three" cannot also fit on the first line, or the expected break
    // would move.
    const float width = std::max(WidthOf("one two"), WidthOf("three four")) + 1.0f;
    ASSERT_LT(width, WidthOf("one two three"));
    layout.Build(text, Settings({width, 1000}));
    EXPECT_EQ(layout.lineCount(), 2);
    // The text has 18 characters, three of them spaces, which leaves 15 glyphs.
    EXPECT_EQ(layout.glyphs().size(), 15u);  // every letter kept
    EXPECT_LE(Bounds(layout).max().x, width);
    // The space at the break adds nothing to the measured width, or the size would exceed that of
    // the longer line.
    EXPECT_NEAR(layout.size().x, std::max(WidthOf("one two"), WidthOf("three four")), 1e-3f);

    // Half a unit of room lets five letters through but not a sixth. The word has no space to
    // break at, so it is split, and ten glyphs mean that no letter is lost and no hyphen added.
    layout.Build("abcdefghij", Settings({WidthOf("abcde") + 0.5f, 1000}));
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(layout.glyphs().size(), 10u);

    // Explicit breaks, and no wrapping when asked.
    TextLayout::Settings s = Settings({10, 1000});
    s.wrap = false;
    layout.Build("one two\nthree", s);
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_NEAR(layout.size().x, WidthOf("one two"), 1e-3f);
}

TEST_F(TextLayoutTest, MeasuresAndTruncatesByLines) {
    // Descent is negative, so subtracting it adds the part below the baseline. The band is the
    // height of one line, and line is the step from one baseline to the next, both scaled from the
    // baked size to 40.
    const float band = (font->ascent() - font->descent()) * 40.0f / font->bakedSize();
    const float line = font->lineHeight() * 40.0f / font->bakedSize();
    layout.Build("a\nb\nc", Settings({500, 1000}));
    EXPECT_EQ(layout.lineCount(), 3);
    // Three lines are one band and two steps, not three steps: the gap after the last line is not
    // counted.
    EXPECT_NEAR(layout.size().y, band + 2 * line, 1e-3f);
    EXPECT_NEAR(WidthOf("Coins", 80.0f), 2.0f * WidthOf("Coins", 40.0f), 1e-3f);
    EXPECT_EQ(WidthOf(""), 0.0f);

    // Room for exactly two lines, band + line, with one unit to spare; the third would need
    // another whole step and is left out while truncation is on.
    TextLayout::Settings s = Settings({500, band + line + 1.0f});
    layout.Build("a\nb\nc", s);
    EXPECT_EQ(layout.visibleLineCount(), 2);
    EXPECT_EQ(layout.glyphs().size(), 2u);
    s.truncate = false;
    layout.Build("a\nb\nc", s);
    EXPECT_EQ(layout.visibleLineCount(), 3);
    EXPECT_EQ(layout.glyphs().size(), 3u);
}

TEST_F(TextLayoutTest, ReadsUtf8AndShowsUnknownCharactersAsQuestionMarks) {
    TextLayout::Settings s = Settings({1000, 1000});
    layout.Build("\xC3\xA9\xE2\x82\xAC", s);  // é€
    ASSERT_EQ(layout.glyphs().size(), 2u);
    EXPECT_EQ(layout.glyphs()[0].glyph, font->Find(U'é'));
    EXPECT_EQ(layout.glyphs()[1].glyph, font->Find(U'€'));
    // The literal is split because a hex escape takes in as many hex digits as follow, and "a" is
    // one of them.
    layout.Build("\xFF" "a\xE2\x82", s);  // a stray byte, then a cut-off sequence
    // Decoding resumes right after a bad byte, so the "a" survives. With the first '?' and the "a"
    // counted, the two bytes of the cut-off sequence account for the other two glyphs.
    ASSERT_EQ(layout.glyphs().size(), 4u);
    EXPECT_EQ(layout.glyphs()[0].glyph, font->Find(U'?'));
    EXPECT_EQ(layout.glyphs()[1].glyph, font->Find(U'a'));
}

class TextComponent : public UiFixture {};

TEST_F(TextComponent, DrawsItsGlyphsInsideItsRectangle) {
    // Half the reference size, so quads that were left in canvas units would fall outside the
    // pixel rectangle they are compared with.
    Screen::SetResolution(540, 960);
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = Element("Label", canvas, {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* text = rect.gameObject().AddComponent<Text>();
    text->SetText("LEVEL 12");
    text->SetFontSize(60);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({1, 0.5f, 0, 0.8f});

    const DrawList& list = canvas.BuildDrawList();
    // Eight characters less the space, which gets no quad.
    ASSERT_EQ(list.quads().size(), 7u);
    const Rect screen = rect.screenRect();
    for (const DrawList::Quad& q : list.quads()) {
        EXPECT_EQ(q.texture, text->font()->atlas());
        EXPECT_EQ(q.color, glm::vec4(1, 0.5f, 0, 0.8f));
        for (const auto& corner : q.corners) EXPECT_TRUE(screen.Contains(corner.position));
    }
    EXPECT_NEAR(text->preferredWidth(), text->layout().size().x, 1e-3f);

    // Narrowing the rectangle re-wraps the text; measuring follows it.
    const float oneLine = text->preferredHeight();
    // The new width is too small for the whole text on one line but leaves room to break at the
    // space. Both the one-line height and the preferred width have to be read before the change,
    // since the height depends on the current width.
    rect.SetSizeDelta({text->preferredWidth() * 0.7f, 400});
    EXPECT_GT(text->preferredHeight(), oneLine * 1.5f);
    EXPECT_EQ(text->layout().lineCount(), 2);
    // The height of 400 has room for the second line, so wrapping moves glyphs without truncating
    // any.
    EXPECT_EQ(canvas.BuildDrawList().quads().size(), 7u);
}

}  // namespace
}  // namespace Engine::UI
