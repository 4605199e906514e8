#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

// Lays a UTF-8 string out in a rectangle: lines broken at '\n' and, when
// wrapping, at the last space that keeps a line inside the width (a word
// wider than the line is broken between characters); each line aligned
// within the width, the block within the height. Pairs of glyphs of the same
// font are kerned; characters the font lacks come from its fallback fonts.
// With bestFit the em size is the largest from fontSize down to minFontSize
// at which the block fits the rectangle without breaking a word (at
// minFontSize when none does). Sizes are in the units of the rectangle;
// fontSize is the em size. Nothing is allocated once the vectors have grown
// to the longest text seen.
class TextLayout {
public:
    struct Settings {
        const Font* font = nullptr;
        float fontSize = 14.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        // Drop the lines that do not fit the height entirely.
        bool truncate = true;
        // Multiplies the font's line height.
        float lineSpacing = 1.0f;
        glm::vec2 size{0.0f};
        bool bestFit = false;
        float minFontSize = 1.0f;
    };
    struct Glyph {
        Rect box;  // from the rectangle's bottom-left corner
        const Font* font = nullptr;          // whose atlas the glyph is drawn from
        const Font::Glyph* glyph = nullptr;  // that font's
    };

    void Build(std::string_view text, const Settings& settings);
    // Room for laying out texts of up to `length` bytes (each at most one
    // character, glyph and line break).
    void Reserve(std::size_t length);

    // Quads of the visible glyphs, in reading order (spaces have none).
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // Every line, and those left after truncation.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int visibleLineCount() const { return visibleLines_; }
    // The whole block before truncation: its widest line (trailing spaces
    // left out) and its height from the first line's ascent to the last
    // one's descent.
    const glm::vec2& size() const { return size_; }
    // The em size used: fontSize, or the one best fit chose.
    float fontSize() const { return fontSize_; }
    // Whether a word had to be broken between characters.
    bool brokeWord() const { return brokeWord_; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };
    struct Code {
        char32_t code = 0;
        Font::Resolved glyph;
    };

    void Decode(std::string_view text);
    void Lay(const Settings& settings, float fontSize);
    bool Fits(const Settings& settings) const;
    void BreakLines(const Settings& settings);
    void EndLine(std::size_t begin, std::size_t end);
    void PlaceGlyphs(const Settings& settings);
    // Scaled advance of code i, kerned against code i - 1 unless i starts a line.
    float Advance(std::size_t i, std::size_t lineStart) const;
    float Scale(const Font& font) const { return fontSize_ / font.bakedSize(); }

    const Font* font_ = nullptr;
    float fontSize_ = 0.0f;
    bool brokeWord_ = false;
    std::vector<Code> codes_;
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    int visibleLines_ = 0;
    glm::vec2 size_{0.0f};
};

}  // namespace Engine::UI
