/*
 * Turns TrueType bytes into a sorted table of character codes with their metrics, then rasterizes
 * glyphs into the atlas on demand. Loading fills codes_, glyphs_, placed_ and drawn_ as parallel
 * arrays, so one slot number addresses a character in all four. Lookups hand out pointers into
 * glyphs_, and Uv turns such a pointer back into a slot before Draw fills the atlas. Uv and Draw
 * are const yet write placed_, drawn_ and atlas_, so calls on one font must not overlap between
 * threads.
 */
#include "engine/ui/Font.h"

#include <algorithm>

#include <fmt/format.h>
#include <stb_truetype.h>

#include "engine/ui/FontLoadError.h"

namespace Engine::UI {

namespace {

struct CodeRange {
    int first;
    int count;
};
// ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic, capital sharp s,
// punctuation, euro.
constexpr CodeRange kRanges[] = {{0x20, 95},   {0xA0, 96},     {0x100, 128}, {0x370, 144},
                                 {0x400, 256}, {0x1E9E, 1}, {0x2010, 24}, {0x20AC, 1}};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The pixels a glyph covers at this scale, y down from the baseline.
glm::ivec4 BitmapBox(const stbtt_fontinfo& info, int index, float scale) {
    glm::ivec4 box(0);
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &box.x, &box.y, &box.z, &box.w);
    return box;
}

Font::Glyph ToGlyph(const stbtt_fontinfo& info, int index, float scale) {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &leftBearing);
    const glm::ivec4 pixels = BitmapBox(info, index, scale);
    Font::Glyph glyph;
    // The rasterizer's y runs down, so the sign flip also swaps top and bottom: rows -10 to 2
    // become min y -2 and max y 10.
    glyph.box = {pixels.x, -pixels.w, pixels.z, -pixels.y};
    glyph.advance = scale * static_cast<float>(advance);
    glyph.index = index;
    return glyph;
}

}  // namespace

// stbtt_fontinfo points into the bytes, so both live together.
struct Font::TrueType {
    std::shared_ptr<const std::uint8_t> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromTrueType(const std::vector<std::uint8_t>& bytes, const std::string& source,
                                         float bakedSize) {
    // The aliasing pointer below owns the whole vector but points at its bytes, so the copy lives
    // as long as the font holds that pointer.
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes);
    return FromTrueType(std::shared_ptr<const std::uint8_t>(copy, copy->data()), copy->size(), source, bakedSize);
}

std::shared_ptr<Font> Font::FromTrueType(std::shared_ptr<const std::uint8_t> data, std::size_t size,
                                         const std::string& source, float bakedSize) {
    bakedSize = std::max(bakedSize, 1.0f);
    auto trueType = std::make_unique<TrueType>();
    trueType->data = std::move(data);
    stbtt_fontinfo& info = trueType->info;
    const std::uint8_t* bytes = trueType->data.get();
    // A null or empty buffer becomes -1 without being read, and fails in the same place as data
    // that is no font.
    const int offset = size == 0 || !bytes ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || !stbtt_InitFont(&info, bytes, offset))
        throw FontLoadError(fmt::format("{}: not a TrueType font", source));
    // Index 0 means the character is missing. GlyphOf and Resolve end on '?', so a font without it
    // could not honour their promise of a glyph.
    if (stbtt_FindGlyphIndex(&info, '?') == 0) throw FontLoadError(fmt::format("{}: the font has no '?'", source));

    auto font = std::make_shared<Font>();
    font->name_ = source;
    font->bakedSize_ = bakedSize;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, bakedSize);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(lineGap) * scale;

    // The ranges ascend without overlapping, so codes_ comes out sorted, as the binary search in
    // Find needs; a new range has to go in at its ordered place. {0x20, 95} covers 0x20 to 0x7E.
    for (const CodeRange& r : kRanges)
        for (int c = r.first; c < r.first + r.count; ++c)
            if (const int index = stbtt_FindGlyphIndex(&info, c)) {
                font->codes_.push_back(static_cast<char32_t>(c));
                font->glyphs_.push_back(ToGlyph(info, index, scale));
            }
    font->fallback_ = static_cast<std::size_t>(std::find(font->codes_.begin(), font->codes_.end(), U'?') -
                                               font->codes_.begin());
    font->placed_.assign(font->glyphs_.size(), glm::ivec4(0));
    font->drawn_.assign(font->glyphs_.size(), false);
    trueType->scale = scale;
    font->trueType_ = std::move(trueType);
    return font;
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    // lower_bound stops at the first code not below the one asked for, so a character in a gap
    // lands on its successor and the equality test turns that into null.
    const auto it = std::lower_bound(codes_.begin(), codes_.end(), codepoint);
    return it != codes_.end() && *it == codepoint ? &glyphs_[static_cast<std::size_t>(it - codes_.begin())] : nullptr;
}

const Font::Glyph& Font::GlyphOf(char32_t codepoint) const {
    const Glyph* glyph = Find(codepoint);
    return glyph ? *glyph : glyphs_[fallback_];
}

// The font travels with the glyph because kerning, metrics and atlas coordinates hold only for the
// font that owns it.
Font::Resolved Font::Resolve(char32_t codepoint) const {
    for (const Font* font = this; font; font = font->fallback_font_.get())
        if (const Glyph* glyph = font->Find(codepoint)) return {font, glyph};
    return {this, &glyphs_[fallback_]};
}

void Font::SetFallback(std::shared_ptr<Font> fallback) {
    // Walks the new chain before linking it: a cycle would make Resolve loop forever on a
    // character that none of the fonts has. Null passes and removes the fallback.
    for (const Font* font = fallback.get(); font; font = font->fallback_font_.get())
        if (font == this) throw FontLoadError(fmt::format("{}: a font cannot fall back on itself", name_));
    fallback_font_ = std::move(fallback);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (!trueType_) return 0.0f;
    // The table's advance is in unscaled font units, hence the multiplication by the baked scale.
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&trueType_->info, left.index, right.index)) *
           trueType_->scale;
}

glm::vec4 Font::Uv(const Glyph& glyph) const {
    // The slot is the distance from the start of glyphs_, so the reference must come from Find,
    // GlyphOf or Resolve; a copied Glyph has no slot.
    const auto slot = static_cast<std::size_t>(&glyph - glyphs_.data());
    if (slot >= glyphs_.size()) return atlas_.Uv(glm::ivec4(0));
    if (!drawn_[slot] && IsDigit(codes_[slot])) {
        // A counter that shows one digit goes on to show the others: all ten
        // go into the atlas now, in one upload, rather than one more upload
        // of the whole atlas each time play first reaches a new digit.
        for (char32_t digit = U'0'; digit <= U'9'; ++digit)
            if (const Glyph* found = Find(digit)) Draw(static_cast<std::size_t>(found - glyphs_.data()));
    }
    Draw(slot);
    // Converted after drawing, since Draw may make the atlas taller and the texel rows are divided
    // by its current height.
    return atlas_.Uv(placed_[slot]);
}

void Font::Draw(std::size_t slot) const {
    if (drawn_[slot]) return;
    const Glyph& glyph = glyphs_[slot];
    const glm::ivec4 box = BitmapBox(trueType_->info, glyph.index, trueType_->scale);
    const int width = box.z - box.x;
    const int height = box.w - box.y;
    // A blank glyph such as the space has no pixels: the rasterizer is skipped and Add returns the
    // empty box.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(std::max(width * height, 0)));
    if (!coverage.empty())
        stbtt_MakeGlyphBitmapSubpixel(&trueType_->info, coverage.data(), width, height, width, trueType_->scale,
                                      trueType_->scale, 0.0f, 0.0f, glyph.index);
    placed_[slot] = atlas_.Add(width, height, coverage.data());
    // Set even when the box is empty, so a blank glyph, or one that found no room, is not
    // rasterized again at each Uv.
    drawn_[slot] = true;
}

}  // namespace Engine::UI
