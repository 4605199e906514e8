#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/GlyphAtlas.h"

namespace Engine::UI {

// A TrueType font at a fixed em size (the baked size); texts of any size
// scale its glyphs, so sizes and layouts are known without a GPU. The
// metrics of every glyph of the set are read when the font loads; a glyph's
// pixels are drawn into the atlas (a GlyphAtlas) only when it is first
// drawn (Uv), so a font costs no pixels headless and only the letters on
// screen when drawn. Glyphs are drawn on the thread that draws: a font shared
// by the worlds of several threads is drawn by one of them at most.
//
// The set: printable ASCII, Latin-1, Latin Extended-A (Turkish, Polish,
// Czech, ...), Greek, Cyrillic, the capital sharp s, general punctuation
// (dashes, quotes, bullet, ellipsis) and the euro sign, as far as the font
// has them. A character the font lacks is taken from its fallback font when
// that has it (Resolve), else shown as the font's own '?'. Kerning comes
// from the font's kern and GPOS tables.
class Font {
public:
    // Metrics in baked pixels; y up from the baseline.
    struct Glyph {
        glm::vec4 box{0.0f};  // min x, min y, max x, max y, from the pen on the baseline
        float advance = 0.0f;
        int index = 0;  // the glyph's number in the font, for kerning
    };
    // A glyph and the font whose atlas and metrics it belongs to.
    struct Resolved {
        const Font* font = nullptr;
        const Glyph* glyph = nullptr;
    };

    static constexpr float kDefaultBakedSize = 64.0f;

    // Reads TrueType data; throws FontLoadError naming `source` when the data
    // is not a usable font. The first form keeps a copy of the data; the
    // second keeps `size` bytes at `data` alive through the pointer itself.
    static std::shared_ptr<Font> FromTrueType(const std::vector<std::uint8_t>& data, const std::string& source,
                                              float bakedSize = kDefaultBakedSize);
    static std::shared_ptr<Font> FromTrueType(std::shared_ptr<const std::uint8_t> data, std::size_t size,
                                              const std::string& source, float bakedSize = kDefaultBakedSize);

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

    // Where one of this font's glyphs is in atlas() (min u, min v, max u,
    // max v); draws it into the atlas the first time (a digit, all ten
    // digits). Ask before atlas(): a glyph that does not fit makes the atlas
    // a taller texture.
    glm::vec4 Uv(const Glyph& glyph) const;
    // White pixels with the coverage of the glyphs drawn so far in alpha.
    const std::shared_ptr<Texture>& atlas() const { return atlas_.texture(); }

    ~Font();

private:
    struct TrueType;

    // Draws the glyph of slot into the atlas unless it is there.
    void Draw(std::size_t slot) const;

    std::string name_;
    float bakedSize_ = kDefaultBakedSize;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::vector<char32_t> codes_;  // sorted
    std::vector<Glyph> glyphs_;    // one per code
    std::size_t fallback_ = 0;     // index of '?'
    std::shared_ptr<Font> fallback_font_;
    std::unique_ptr<TrueType> trueType_;  // the font file, kept for kerning and drawing
    // Drawn as needed: each glyph's texels in the atlas once it is there.
    mutable std::vector<glm::ivec4> placed_;
    mutable std::vector<bool> drawn_;
    mutable GlyphAtlas atlas_;
};

}  // namespace Engine::UI
