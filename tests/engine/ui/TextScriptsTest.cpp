#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {
namespace {

// Real text: kerning, the letters of the shipped languages, fallback fonts
// and best fit.
class TextScripts : public ::testing::Test {
protected:
    static TextLayout::Settings Settings(const Font& font, glm::vec2 size, float fontSize = 40.0f) {
        TextLayout::Settings s;
        s.font = &font;
        s.fontSize = fontSize;
        s.size = size;
        return s;
    }
    static float WidthOf(const Font& font, const std::string& text, float fontSize = 40.0f) {
        TextLayout::Settings s = Settings(font, {1e6f, 1e6f}, fontSize);
        s.wrap = false;
        TextLayout measure;
        measure.Build(text, s);
        return measure.size().x;
    }

    std::shared_ptr<Font> regular = FontLoader::Regular();
    std::shared_ptr<Font> bold = FontLoader::Bold();
    TextLayout layout;
};

TEST_F(TextScripts, KerningPullsAVTogether) {
    for (const Font* font : {regular.get(), bold.get()}) {
        SCOPED_TRACE(font->name());
        const float apart = WidthOf(*font, "A") + WidthOf(*font, "V");
        // "AV" is set tighter than its letters side by side, while a space
        // between them takes no kerning off: "A V" is the letters plus the space.
        EXPECT_LT(WidthOf(*font, "AV"), apart - 1.0f);
        EXPECT_NEAR(WidthOf(*font, "A V"), apart + WidthOf(*font, "x x") - WidthOf(*font, "xx"), 0.5f);
        EXPECT_LT(font->Kerning(*font->Find(U'A'), *font->Find(U'V')), 0.0f);
        EXPECT_EQ(font->Kerning(*font->Find(U'H'), *font->Find(U'H')), 0.0f);
    }
}

TEST_F(TextScripts, KernedGlyphsAreDrawnWhereTheyAreMeasured) {
    layout.Build("AVAVAV", Settings(*regular, {1000, 200}));
    ASSERT_EQ(layout.glyphs().size(), 6u);
    // The last V ends at the measured width (less its right side bearing).
    EXPECT_NEAR(layout.glyphs().back().box.max().x, layout.size().x, 3.0f);
}

TEST_F(TextScripts, BakesTheLettersOfTheShippedLanguages) {
    const std::u32string letters = U"äöüßÄÖÜẞ" U"çğıİöşüÇĞŞ" U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяЁЖЩЯ" U"αβγΩ„“”«»–—…€";
    for (const Font* font : {regular.get(), bold.get()})
        for (char32_t c : letters) {
            SCOPED_TRACE(static_cast<unsigned>(c));
            const Font::Resolved found = font->Resolve(c);
            // Bold may take a letter from the regular face, but never shows '?'.
            EXPECT_NE(found.glyph, font->Find(U'?'));
            EXPECT_EQ(found.glyph, found.font->Find(c));
        }
}

TEST_F(TextScripts, ALetterTheFontLacksComesFromItsFallback) {
    // DejaVu's maths face has no Cyrillic; the sans face does.
    std::shared_ptr<Font> maths = FontLoader::Load("/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf", 32.0f);
    ASSERT_EQ(maths->Find(U'Ж'), nullptr);
    ASSERT_NE(maths->Find(U'A'), nullptr);
    layout.Build("AЖ", Settings(*maths, {1000, 200}));
    ASSERT_EQ(layout.glyphs().size(), 2u);
    EXPECT_EQ(layout.glyphs()[1].glyph, maths->Find(U'?'));  // no fallback yet

    maths->SetFallback(regular);
    layout.Build("AЖ", Settings(*maths, {1000, 200}));
    ASSERT_EQ(layout.glyphs().size(), 2u);
    EXPECT_EQ(layout.glyphs()[0].font, maths.get());
    EXPECT_EQ(layout.glyphs()[1].font, regular.get());
    EXPECT_EQ(layout.glyphs()[1].glyph, regular->Find(U'Ж'));
    // Scaled by the fallback's own bake: the same size as the sans face sets it.
    TextLayout alone;
    alone.Build("Ж", Settings(*regular, {1000, 200}));
    EXPECT_NEAR(layout.glyphs()[1].box.height, alone.glyphs()[0].box.height, 1e-3f);
    // A character no font in the chain has is the first font's '?'.
    layout.Build("\u4E2D", Settings(*maths, {1000, 200}));
    ASSERT_EQ(layout.glyphs().size(), 1u);
    EXPECT_EQ(layout.glyphs()[0].font, maths.get());
    EXPECT_EQ(layout.glyphs()[0].glyph, maths->Find(U'?'));
}

TEST_F(TextScripts, AFallbackChainCannotLoop) {
    std::shared_ptr<Font> maths = FontLoader::Load("/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf", 16.0f);
    std::shared_ptr<Font> sans = FontLoader::Load(FontLoader::kRegularPath, 16.0f);
    maths->SetFallback(sans);
    EXPECT_ANY_THROW(sans->SetFallback(maths));
    EXPECT_ANY_THROW(sans->SetFallback(sans));
}

TEST_F(TextScripts, BestFitShrinksALongWordInsteadOfBreakingIt) {
    const std::string word = "Spielstandsicherung";
    const float wide = WidthOf(*regular, word, 60.0f);
    struct Case {
        const char* name;
        glm::vec2 box;
        bool wrap;
    };
    const Case cases[] = {
        {"wrapping", {wide * 0.6f, 200.0f}, true},
        {"one line", {wide * 0.6f, 200.0f}, false},
        {"too low", {wide * 2.0f, 30.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout::Settings s = Settings(*regular, c.box, 60.0f);
        s.wrap = c.wrap;
        s.bestFit = true;
        s.minFontSize = 10.0f;
        layout.Build(word, s);
        EXPECT_LT(layout.fontSize(), 60.0f);
        EXPECT_GE(layout.fontSize(), 10.0f);
        EXPECT_FALSE(layout.brokeWord());
        EXPECT_EQ(layout.lineCount(), 1);
        EXPECT_LE(layout.size().x, c.box.x);
        EXPECT_LE(layout.size().y, c.box.y);
        // The largest whole size that fits: one more does not.
        TextLayout bigger;
        TextLayout::Settings plain = s;
        plain.bestFit = false;
        plain.fontSize = layout.fontSize() + 1.0f;
        bigger.Build(word, plain);
        EXPECT_TRUE(bigger.size().x > c.box.x || bigger.size().y > c.box.y || bigger.brokeWord());
    }
}

TEST_F(TextScripts, BestFitKeepsATextThatFitsAndStopsAtTheMinimum) {
    TextLayout::Settings s = Settings(*regular, {1000, 200}, 50.0f);
    s.bestFit = true;
    layout.Build("PLAY", s);
    EXPECT_EQ(layout.fontSize(), 50.0f);

    // Wrapping keeps two words on two lines at the full size when they fit.
    const float wordWidth = WidthOf(*regular, "Vibration", 50.0f);
    s.size = {wordWidth + 2.0f, 200.0f};
    layout.Build("Vibration Vibration", s);
    EXPECT_EQ(layout.fontSize(), 50.0f);
    EXPECT_EQ(layout.lineCount(), 2);

    // Not even the minimum fits: laid out at the minimum, the word broken.
    s.size = {wordWidth * 0.1f, 200.0f};
    s.minFontSize = 20.0f;
    layout.Build("Vibration", s);
    EXPECT_EQ(layout.fontSize(), 20.0f);
    EXPECT_TRUE(layout.brokeWord());
}

}  // namespace
}  // namespace Engine::UI
