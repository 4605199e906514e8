#include "engine/ui/Font.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <stb_truetype.h>

#include "engine/ui/FontLoadError.h"

namespace Engine::UI {

namespace {

struct CodeRange {
    int first;
    int count;
};
constexpr CodeRange kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x2010, 24}, {0x20AC, 1}};
constexpr int kPadding = 2;

struct Packed {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> chars;  // kRanges in order
};

int TotalCodes() {
    int total = 0;
    for (const CodeRange& r : kRanges) total += r.count;
    return total;
}

bool TryPack(const std::vector<std::uint8_t>& data, int offset, float bakedSize, Packed& packed) {
    packed.coverage.assign(static_cast<std::size_t>(packed.width) * packed.height, 0);
    packed.chars.assign(static_cast<std::size_t>(TotalCodes()), stbtt_packedchar{});
    stbtt_pack_range ranges[std::size(kRanges)];
    int at = 0;
    for (std::size_t i = 0; i < std::size(kRanges); ++i) {
        ranges[i] = stbtt_pack_range{};
        ranges[i].font_size = STBTT_POINT_SIZE(bakedSize);
        ranges[i].first_unicode_codepoint_in_range = kRanges[i].first;
        ranges[i].num_chars = kRanges[i].count;
        ranges[i].chardata_for_range = &packed.chars[static_cast<std::size_t>(at)];
        at += kRanges[i].count;
    }
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, packed.coverage.data(), packed.width, packed.height, 0, kPadding, nullptr))
        return false;
    stbtt_PackSetOversampling(&context, 1, 1);
    stbtt_PackSetSkipMissingCodepoints(&context, 1);
    const int ok = stbtt_PackFontRanges(&context, data.data(), offset, ranges, static_cast<int>(std::size(kRanges)));
    stbtt_PackEnd(&context);
    return ok != 0;
}

// Grows the atlas until every glyph fits.
Packed Pack(const std::vector<std::uint8_t>& data, int offset, float bakedSize, const std::string& source) {
    Packed packed;
    for (int side = 256; side <= 4096; side *= 2)
        for (int height : {side / 2, side}) {
            packed.width = side;
            packed.height = height;
            if (TryPack(data, offset, bakedSize, packed)) return packed;
        }
    throw FontLoadError(fmt::format("{}: the glyphs do not fit a 4096 x 4096 atlas at {} pixels", source, bakedSize));
}

std::shared_ptr<Texture> AtlasTexture(const Packed& packed) {
    auto atlas = std::make_shared<Texture>(packed.width, packed.height);
    for (int row = 0; row < packed.height; ++row)
        for (int x = 0; x < packed.width; ++x) {
            const float alpha = packed.coverage[static_cast<std::size_t>(row) * packed.width + x] / 255.0f;
            atlas->SetPixel(x, packed.height - 1 - row, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        }
    atlas->Apply();
    return atlas;
}

Font::Glyph ToGlyph(const stbtt_packedchar& c, const Packed& packed) {
    const float w = static_cast<float>(packed.width);
    const float h = static_cast<float>(packed.height);
    Font::Glyph glyph;
    glyph.box = {c.xoff, -c.yoff2, c.xoff2, -c.yoff};
    glyph.uv = {c.x0 / w, 1.0f - c.y1 / h, c.x1 / w, 1.0f - c.y0 / h};
    glyph.advance = c.xadvance;
    return glyph;
}

}  // namespace

std::shared_ptr<Font> Font::FromTrueType(const std::vector<std::uint8_t>& data, const std::string& source,
                                         float bakedSize) {
    bakedSize = std::max(bakedSize, 1.0f);
    stbtt_fontinfo info;
    const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset))
        throw FontLoadError(fmt::format("{}: not a TrueType font", source));
    if (stbtt_FindGlyphIndex(&info, '?') == 0) throw FontLoadError(fmt::format("{}: the font has no '?'", source));

    const Packed packed = Pack(data, offset, bakedSize, source);
    auto font = std::make_shared<Font>();
    font->name_ = source;
    font->bakedSize_ = bakedSize;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, bakedSize);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(lineGap) * scale;

    std::size_t at = 0;
    for (const CodeRange& range : kRanges)
        for (int i = 0; i < range.count; ++i, ++at) {
            const int codepoint = range.first + i;
            if (stbtt_FindGlyphIndex(&info, codepoint) == 0) continue;
            font->glyphs_.emplace_back(static_cast<char32_t>(codepoint), ToGlyph(packed.chars[at], packed));
        }
    const auto question = std::find_if(font->glyphs_.begin(), font->glyphs_.end(),
                                       [](const auto& entry) { return entry.first == U'?'; });
    font->fallback_ = static_cast<std::size_t>(question - font->glyphs_.begin());
    font->atlas_ = AtlasTexture(packed);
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

}  // namespace Engine::UI
