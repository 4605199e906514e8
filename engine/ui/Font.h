#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine::UI {

// A TrueType font baked once into an atlas at a fixed em size; texts of any
// size scale its glyphs, so sizes and layouts are known without a GPU.
//
// The baked set: printable ASCII, Latin-1, Latin Extended-A (Turkish,
// Polish, Czech, ...), Greek, Cyrillic, the capital sharp s, general
// punctuation (dashes, quotes, bullet, ellipsis) and the euro sign, as far
// as the font has them. A
// character the font lacks is taken from its fallback font when that has it
// (Resolve), else shown as the font's own '?'. Kerning comes from the
// font's kern and GPOS tables. The atlas is a Texture whose pixels are white
// with the glyph coverage in alpha, rows bottom up like every Texture.
class Font {
public:
    // Metrics in baked pixels; y up from the baseline.
    struct Glyph {
        glm::vec4 box{0.0f};  // min x, min y, max x, max y, from the pen on the baseline
        glm::vec4 uv{0.0f};   // min u, min v, max u, max v in the atlas
        float advance = 0.0f;
        int index = 0;  // the glyph's number in the font, for kerning
    };
    // A glyph and the font whose atlas and metrics it belongs to.
    struct Resolved {
        const Font* font = nullptr;
        const Glyph* glyph = nullptr;
    };

    static constexpr float kDefaultBakedSize = 64.0f;

    // Bakes TrueType data; throws FontLoadError naming `source` when the data
    // is not a usable font.
    static std::shared_ptr<Font> FromTrueType(const std::vector<std::uint8_t>& data, const std::string& source,
                                              float bakedSize = kDefaultBakedSize);

    const std::string& name() const { return name_; }
    // Pixels per em of the bake.
    float bakedSize() const { return bakedSize_; }
    float ascent() const { return ascent_; }
    // Below the baseline, so negative.
    float descent() const { return descent_; }
    // Baseline to baseline.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // Null for a character outside the baked set.
    const Glyph* Find(char32_t codepoint) const;
    // The glyph, or '?' for a character outside the baked set.
    const Glyph& GlyphOf(char32_t codepoint) const;

    // Looks in this font, then down its fallback chain; the first font's '?'
    // when none has the character.
    Resolved Resolve(char32_t codepoint) const;
    // The fonts a text draws from, this one first.
    const std::shared_ptr<Font>& fallback() const { return fallback_font_; }
    void SetFallback(std::shared_ptr<Font> fallback);

    // The pair adjustment from the font's tables, in baked pixels (negative
    // pulls the right glyph closer). Both glyphs must be this font's.
    float Kerning(const Glyph& left, const Glyph& right) const;

    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

    ~Font();

private:
    struct TrueType;

    std::string name_;
    float bakedSize_ = kDefaultBakedSize;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::vector<std::pair<char32_t, Glyph>> glyphs_;  // sorted by code point
    std::size_t fallback_ = 0;  // index of '?'
    std::shared_ptr<Texture> atlas_;
    std::shared_ptr<Font> fallback_font_;
    std::unique_ptr<TrueType> trueType_;  // the font file, kept for kerning
};

}  // namespace Engine::UI
