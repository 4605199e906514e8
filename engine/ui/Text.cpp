/*
 * Keeps a string, set directly or formatted from a message key, and lays it out into glyphs on
 * demand. A changed text or font marks the layout stale through Changed; LayoutFor rebuilds it at
 * the next layout query or Populate, as it does for a new size. The preferred sizes are measured
 * in a second layout, measure_, which leaves the drawn one alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/Query.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace Engine::UI {

void Text::SetText(std::string_view text) {
    // The key is dropped before the equality test: even an equal text must stop Relocalize from
    // overwriting it later.
    messageKey_.clear();
    messageArgCount_ = 0;
    if (text == text_) return;
    text_.assign(text);
    Changed();
}

void Text::SetMessage(std::string_view key, std::initializer_list<std::string_view> args) {
    messageKey_.assign(key);
    // Only grown here, so the strings keep their room for reuse; messageArgCount_ tells how many
    // are current.
    if (messageArgs_.size() < args.size()) messageArgs_.resize(args.size());
    messageArgCount_ = args.size();
    auto arg = messageArgs_.begin();
    for (std::string_view given : args) (arg++)->assign(given);
    Relocalize();
}

void Text::Relocalize() {
    if (messageKey_.empty()) return;
    Messages::Current().FormatInto(messageKey_, std::span(messageArgs_.data(), messageArgCount_), &formatted_);
    // Formatting into formatted_ first lets an unchanged result skip the rebuild.
    if (formatted_ == text_) return;
    text_.assign(formatted_);
    Changed();
}

void Text::Reserve(std::size_t length) {
    text_.reserve(length);
    formatted_.reserve(length);
    layout_.Reserve(length);
    measure_.Reserve(length);
}

// A longest text of 20 bytes with 2 arguments of 8 bytes reserves 36.
void Text::ReserveMessages(std::initializer_list<std::string_view> keys, std::size_t args, std::size_t argLength) {
    std::size_t keyLength = 0;
    for (std::string_view key : keys) keyLength = std::max(keyLength, key.size());
    messageKey_.reserve(keyLength);
    if (messageArgs_.size() < args) messageArgs_.resize(args);
    for (std::string& arg : messageArgs_) arg.reserve(argLength);
    // An argument replaces its placeholder, which is at least as long as nothing.
    Reserve(Messages::Current().LongestText(keys) + args * argLength);
}

void Text::RelocalizeAll() {
    for (Text* text : FindObjectsOfType<Text>(true)) text->Relocalize();
}

const std::shared_ptr<Font>& Text::font() {
    if (!font_) font_ = FontLoader::Regular();
    return font_;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) { Set(fontSize_, std::max(size, 0.0f)); }

void Text::SetAlignment(TextAnchor alignment) { Set(alignment_, alignment); }

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) { Set(horizontal_, overflow); }

void Text::SetVerticalOverflow(VerticalOverflow overflow) { Set(vertical_, overflow); }

void Text::SetLineSpacing(float spacing) { Set(lineSpacing_, spacing); }

void Text::SetBestFit(bool bestFit, float minSize) {
    Set(bestFit_, bestFit);
    Set(minFontSize_, std::max(minSize, 0.0f));
}

void Text::Changed() {
    dirty_ = true;
    LookChanged();
}

float Text::shownFontSize() { return layout().fontSize(); }

TextLayout::Settings Text::SettingsFor(const glm::vec2& size) {
    TextLayout::Settings settings;
    settings.font = font().get();
    settings.fontSize = fontSize_;
    settings.alignment = alignment_;
    settings.wrap = horizontal_ == HorizontalOverflow::Wrap;
    settings.truncate = vertical_ == VerticalOverflow::Truncate;
    settings.lineSpacing = lineSpacing_;
    settings.size = size;
    settings.bestFit = bestFit_;
    settings.minFontSize = minFontSize_;
    return settings;
}

const TextLayout& Text::LayoutFor(const glm::vec2& size) {
    // The size is compared too, as a resized rectangle can change the wrapping without a call to
    // Changed.
    if (dirty_ || size != laidOutSize_) {
        layout_.Build(text_, SettingsFor(size));
        laidOutSize_ = size;
        dirty_ = false;
    }
    return layout_;
}

const TextLayout& Text::layout() { return LayoutFor(rectTransform().rect().size()); }

float Text::preferredWidth() {
    // Unbounded room, with wrapping and best fit off, measures the lines at their full length in
    // the set font size.
    TextLayout::Settings settings = SettingsFor(glm::vec2(std::numeric_limits<float>::max()));
    settings.wrap = false;
    settings.truncate = false;
    settings.bestFit = false;
    measure_.Build(text_, settings);
    return measure_.size().x;
}

float Text::preferredHeight() {
    // The height depends on where lines wrap, so the current width is kept; truncation is off so
    // that lines beyond the rectangle still count.
    TextLayout::Settings settings = SettingsFor(rectTransform().rect().size());
    settings.truncate = false;
    measure_.Build(text_, settings);
    return measure_.size().y;
}

void Text::Populate(DrawList& list, const UiNode& node) {
    const glm::vec4 color = DrawnColor(node);
    // Invisible text returns before the layout, which stays stale until it is needed.
    if (color.a <= 0.0f) return;
    const TextLayout& laidOut = LayoutFor(node.rect.size());
    for (const TextLayout::Glyph& glyph : laidOut.glyphs()) {
        // A copy is shifted: the kept box stays relative to the rectangle's corner, so the same
        // layout can be drawn again elsewhere.
        Rect box = glyph.box;
        box.x += node.rect.x;
        box.y += node.rect.y;
        const glm::vec4 uv = glyph.font->Uv(*glyph.glyph);  // first: it may make the atlas taller
        list.AddRect(glyph.font->atlas(), node.localToScreen, box, uv, color);
    }
}

}  // namespace Engine::UI
