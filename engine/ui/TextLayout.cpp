/*
 * Turns a UTF-8 string into glyph boxes placed in a rectangle. Build decodes the text once into
 * codes_, each with its resolved glyph, and then Lay breaks the codes into lines and places their
 * glyphs at one em size; best fit repeats only Lay. The steps share fontSize_, which Scale reads,
 * so it has to be set before an advance is measured. The font is held by plain pointers, also in
 * the glyphs handed out, so it must outlive their use.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace Engine::UI {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// Bytes of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    // The leading one bits give the length; a continuation byte such as 0xA9 matches no pattern
    // and yields 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

}  // namespace

void TextLayout::Decode(std::string_view text) {
    codes_.clear();
    auto push = [this](char32_t code) { codes_.push_back({code, font_ ? font_->Resolve(code) : Font::Resolved{}}); };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // A stray or cut-off sequence costs one byte and one replacement, so decoding resumes at
        // the very next byte and no byte yields more than one code, which Reserve counts on.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            push(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: for 0xC3 0xA9 the mask is 0x1F, leaving 3, and the second
        // byte makes it 3 * 64 + 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            push(kReplacement);
            ++i;
            continue;
        }
        if (code == U'\t') code = U' ';
        // Dropped so that a "\r\n" pair breaks the line just once.
        if (code != U'\r') push(code);
        i += static_cast<std::size_t>(length);
    }
}

float TextLayout::Advance(std::size_t i, std::size_t lineStart) const {
    const Font::Resolved& glyph = codes_[i].glyph;
    float advance = glyph.glyph->advance;
    // Kerning is defined within one font, so a pair that straddles a fallback font gets none.
    if (i > lineStart && codes_[i - 1].glyph.font == glyph.font)
        advance += glyph.font->Kerning(*codes_[i - 1].glyph.glyph, *glyph.glyph);
    return advance * Scale(*glyph.font);
}

void TextLayout::EndLine(std::size_t begin, std::size_t end) {
    std::size_t last = end;
    while (last > begin && codes_[last - 1].code == U' ') --last;  // trailing spaces do not count
    float width = 0.0f;
    for (std::size_t i = begin; i < last; ++i) width += Advance(i, begin);
    lines_.push_back({begin, end, width});
}

void TextLayout::BreakLines(const Settings& settings) {
    lines_.clear();
    brokeWord_ = false;
    if (codes_.empty()) return;
    // One past the largest real break, since a space ending the text sets breakAt to
    // codes_.size().
    const std::size_t none = codes_.size() + 1;
    std::size_t lineStart = 0;
    std::size_t breakAt = none;  // where the current line may end: after its last space
    float x = 0.0f;
    for (std::size_t i = 0; i < codes_.size();) {
        const char32_t c = codes_[i].code;
        if (c == U'\n') {
            EndLine(lineStart, i);
            lineStart = ++i;
            breakAt = none;
            x = 0.0f;
            continue;
        }
        const float advance = Advance(i, lineStart);
        // A space never starts a wrap, so it may hang over the edge. Requiring i > lineStart
        // leaves at least one character on each wrapped line, without which a very narrow width
        // would loop forever.
        if (settings.wrap && c != U' ' && i > lineStart && x + advance > settings.size.x) {
            const std::size_t end = breakAt != none ? breakAt : i;
            brokeWord_ = brokeWord_ || breakAt == none;
            EndLine(lineStart, end);
            // Goes back to the break and measures the moved characters again. With advances of 10
            // and a width of 50, "ab cdef" overflows at 'e' (index 5); the line ends at 3 with
            // width 20, and "cdef" is measured afresh as 40.
            lineStart = i = end;
            breakAt = none;
            x = 0.0f;
            continue;
        }
        x += advance;
        if (c == U' ') breakAt = i + 1;
        ++i;
    }
    EndLine(lineStart, codes_.size());
}

void TextLayout::PlaceGlyphs(const Settings& settings) {
    glyphs_.clear();
    const float scale = Scale(*font_);
    const float ascent = font_->ascent() * scale;
    const float band = (font_->ascent() - font_->descent()) * scale;
    const float lineHeight = font_->lineHeight() * scale * settings.lineSpacing;
    // Line spacing counts only between lines: with a band of 16 and a line height of 20, three
    // lines take 16 + 2 * 20 = 56. size_ is taken before truncation, so Fits judges the whole
    // block.
    auto blockHeight = [&](int lines) { return lines == 0 ? 0.0f : band + lineHeight * static_cast<float>(lines - 1); };

    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    size_ = {widest, blockHeight(lineCount())};

    visibleLines_ = lineCount();
    if (settings.truncate)
        while (visibleLines_ > 0 && blockHeight(visibleLines_) > settings.size.y + 1e-3f) --visibleLines_;

    // Relies on TextAnchor's order, three columns by three rows: MiddleRight is 5, so 5 % 3 = 2
    // gives 1 and 5 / 3 = 1 gives 0.5.
    const int anchor = static_cast<int>(settings.alignment);
    const float horizontal = static_cast<float>(anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float vertical = static_cast<float>(anchor / 3) * 0.5f;    // 0 upper, 0.5 middle, 1 lower
    const float block = blockHeight(visibleLines_);
    // y grows upwards: a block of 40 centred in a height of 100 has its top at 100 - 60 * 0.5 =
    // 70.
    const float top = settings.size.y - (settings.size.y - block) * vertical;
    for (int l = 0; l < visibleLines_; ++l) {
        const Line& line = lines_[static_cast<std::size_t>(l)];
        const float baseline = top - ascent - lineHeight * static_cast<float>(l);
        float pen = (settings.size.x - line.width) * horizontal;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Resolved& glyph = codes_[i].glyph;
            const float glyphScale = Scale(*glyph.font);
            const float advance = Advance(i, line.begin);
            pen += advance - glyph.glyph->advance * glyphScale;  // the kerning moves this glyph
            const glm::vec4 box = glyph.glyph->box * glyphScale;
            if (box.z > box.x && box.w > box.y)
                glyphs_.push_back({Rect::FromMinMax({pen + box.x, baseline + box.y}, {pen + box.z, baseline + box.w}),
                                   glyph.font, glyph.glyph});
            pen += glyph.glyph->advance * glyphScale;
        }
    }
}

void TextLayout::Lay(const Settings& settings, float fontSize) {
    fontSize_ = fontSize;
    BreakLines(settings);
    PlaceGlyphs(settings);
}

bool TextLayout::Fits(const Settings& settings) const {
    constexpr float kSlack = 1e-3f;
    return !brokeWord_ && size_.x <= settings.size.x + kSlack && size_.y <= settings.size.y + kSlack;
}

void TextLayout::Reserve(std::size_t length) {
    codes_.reserve(length);
    glyphs_.reserve(length);
    lines_.reserve(length + 1);  // a line after each break, the first before any
}

void TextLayout::Build(std::string_view text, const Settings& settings) {
    font_ = settings.font;
    Decode(text);
    if (!font_) {
        lines_.clear();
        glyphs_.clear();
        visibleLines_ = 0;
        size_ = glm::vec2(0.0f);
        fontSize_ = 0.0f;
        brokeWord_ = false;
        return;
    }
    Lay(settings, settings.fontSize);
    // The first try is at the full size, so the search below starts knowing that fontSize fails.
    if (!settings.bestFit || Fits(settings)) return;
    // The largest whole size that fits, by halving the range between a size
    // known not to fit and one assumed to (the minimum).
    const float smallest = std::min(std::max(settings.minFontSize, 1.0f), settings.fontSize);
    int fits = static_cast<int>(std::floor(smallest));
    int fails = static_cast<int>(std::ceil(settings.fontSize));
    // From 1 to 14 with 9 the largest fit, the tries are 7 (fits), 10 (fails), 8 and 9 (fit),
    // leaving fits at 9.
    while (fails - fits > 1) {
        const int middle = (fits + fails) / 2;
        Lay(settings, static_cast<float>(middle));
        (Fits(settings) ? fits : fails) = middle;
    }
    // The last try may have been a failing size, so the chosen one is laid out again. The max
    // restores a fractional minimum: 10.5 was floored to 10 for the search.
    Lay(settings, std::max(static_cast<float>(fits), smallest));
}

}  // namespace Engine::UI
