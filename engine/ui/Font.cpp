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
constexpr int kPadding = 2;

struct Packed {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> chars;  // one per code point, in order
};

// The code points of kRanges that the font has.
std::vector<int> PresentCodes(const stbtt_fontinfo& info) {
    std::vector<int> codes;
    for (const CodeRange& r : kRanges)
        for (int c = r.first; c < r.first + r.count; ++c)
            if (stbtt_FindGlyphIndex(&info, c) != 0) codes.push_back(c);
    return codes;
}

bool TryPack(const std::vector<std::uint8_t>& data, int offset, float bakedSize, std::vector<int>& codes,
             Packed& packed) {
    packed.coverage.assign(static_cast<std::size_t>(packed.width) * packed.height, 0);
    packed.chars.assign(codes.size(), stbtt_packedchar{});
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(bakedSize);
    range.array_of_unicode_codepoints = codes.data();
    range.num_chars = static_cast<int>(codes.size());
    range.chardata_for_range = packed.chars.data();
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, packed.coverage.data(), packed.width, packed.height, 0, kPadding, nullptr))
        return false;
    stbtt_PackSetOversampling(&context, 1, 1);
    const int ok = stbtt_PackFontRanges(&context, data.data(), offset, &range, 1);
    stbtt_PackEnd(&context);
    return ok != 0;
}

// Grows the atlas until every glyph fits.
Packed Pack(const std::vector<std::uint8_t>& data, int offset, float bakedSize, std::vector<int>& codes,
            const std::string& source) {
    Packed packed;
    for (int side = 256; side <= 4096; side *= 2)
        for (int height : {side / 2, side}) {
            packed.width = side;
            packed.height = height;
            if (TryPack(data, offset, bakedSize, codes, packed)) return packed;
        }
    throw FontLoadError(fmt::format("{}: the glyphs do not fit a 4096 x 4096 atlas at {} pixels", source, bakedSize));
}

std::shared_ptr<Texture> AtlasTexture(const Packed& packed) {
    return Texture::FromCoverage(packed.width, packed.height, packed.coverage);
}

Font::Glyph ToGlyph(const stbtt_packedchar& c, const Packed& packed, int index) {
    const float w = static_cast<float>(packed.width);
    const float h = static_cast<float>(packed.height);
    Font::Glyph glyph;
    glyph.box = {c.xoff, -c.yoff2, c.xoff2, -c.yoff};
    glyph.uv = {c.x0 / w, 1.0f - c.y1 / h, c.x1 / w, 1.0f - c.y0 / h};
    glyph.advance = c.xadvance;
    glyph.index = index;
    return glyph;
}

}  // namespace

// stbtt_fontinfo points into the bytes, so both live together.
struct Font::TrueType {
    std::vector<std::uint8_t> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromTrueType(const std::vector<std::uint8_t>& bytes, const std::string& source,
                                         float bakedSize) {
    bakedSize = std::max(bakedSize, 1.0f);
    auto trueType = std::make_unique<TrueType>();
    trueType->data = bytes;
    const std::vector<std::uint8_t>& data = trueType->data;
    stbtt_fontinfo& info = trueType->info;
    const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset))
        throw FontLoadError(fmt::format("{}: not a TrueType font", source));
    if (stbtt_FindGlyphIndex(&info, '?') == 0) throw FontLoadError(fmt::format("{}: the font has no '?'", source));

    std::vector<int> codes = PresentCodes(info);
    const Packed packed = Pack(data, offset, bakedSize, codes, source);
    auto font = std::make_shared<Font>();
    font->name_ = source;
    font->bakedSize_ = bakedSize;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, bakedSize);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(lineGap) * scale;

    for (std::size_t i = 0; i < codes.size(); ++i)
        font->glyphs_.emplace_back(static_cast<char32_t>(codes[i]),
                                   ToGlyph(packed.chars[i], packed, stbtt_FindGlyphIndex(&info, codes[i])));
    const auto question = std::find_if(font->glyphs_.begin(), font->glyphs_.end(),
                                       [](const auto& entry) { return entry.first == U'?'; });
    font->fallback_ = static_cast<std::size_t>(question - font->glyphs_.begin());
    font->atlas_ = AtlasTexture(packed);
    trueType->scale = scale;
    font->trueType_ = std::move(trueType);
    return font;
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    const auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                                     [](const auto& entry, char32_t cp) { return entry.first < cp; });
    return it != glyphs_.end() && it->first == codepoint ? &it->second : nullptr;
}

const Font::Glyph& Font::GlyphOf(char32_t codepoint) const {
    const Glyph* glyph = Find(codepoint);
    return glyph ? *glyph : glyphs_[fallback_].second;
}

Font::Resolved Font::Resolve(char32_t codepoint) const {
    for (const Font* font = this; font; font = font->fallback_font_.get())
        if (const Glyph* glyph = font->Find(codepoint)) return {font, glyph};
    return {this, &glyphs_[fallback_].second};
}

void Font::SetFallback(std::shared_ptr<Font> fallback) {
    for (const Font* font = fallback.get(); font; font = font->fallback_font_.get())
        if (font == this) throw FontLoadError(fmt::format("{}: a font cannot fall back on itself", name_));
    fallback_font_ = std::move(fallback);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (!trueType_) return 0.0f;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&trueType_->info, left.index, right.index)) *
           trueType_->scale;
}

}  // namespace Engine::UI
