#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine::UI {

// A string drawn in the element's rectangle with a baked font (DejaVu Sans
// unless set; loading it may throw FontLoadError the first time a text is
// laid out). The layout is redone only when the text, its settings or the
// rectangle's size change. Defaults: size 14, upper left, wrapping, lines
// that do not fit the height dropped, no best fit.
//
// A text may show a message (SetMessage): its key's entry in the World's
// Messages, in the current language, with its arguments put in; Relocalize
// looks it up again after the language changed. SetText shows a plain
// string and forgets the message.
class Text : public Graphic {
public:
    enum class HorizontalOverflow : std::int32_t { Wrap = 0, Overflow = 1 };
    enum class VerticalOverflow : std::int32_t { Truncate = 0, Overflow = 1 };

    const std::string& text() const { return text_; }
    // Reuses the room of the text shown before.
    void SetText(std::string_view text);
    // Reuses the room of the message shown before, so showing the same kind
    // of message again allocates nothing.
    void SetMessage(std::string_view key, std::initializer_list<std::string_view> args = {});
    // The message's key; empty for a plain string.
    const std::string& messageKey() const { return messageKey_; }
    void Relocalize();

    // The longest an int is as text ("-2147483648"), for messages showing one.
    static constexpr std::size_t kIntArgLength = std::numeric_limits<int>::digits10 + 2;
    // Room for showing texts of up to `length` bytes, laid out, so that
    // showing one later allocates nothing.
    void Reserve(std::size_t length);
    // Room for showing any of these messages, in any language, with up to
    // `args` arguments of up to `argLength` bytes each.
    void ReserveMessages(std::initializer_list<std::string_view> keys, std::size_t args = 0,
                         std::size_t argLength = 0);
    // Relocalize for every text in the loaded scenes, inactive ones included.
    static void RelocalizeAll();
    // The font in use; loads the default font when none was set.
    const std::shared_ptr<Font>& font();
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalOverflow horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalOverflow overflow);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    // Best fit: shrinks the size, down to minSize, until the text fits its
    // rectangle without breaking a word (whatever the overflow settings).
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool bestFit, float minSize = 1.0f);
    // The size the text is drawn at for the current rectangle.
    float shownFontSize();

    // The width of the widest line without wrapping, and the height of the
    // text wrapped at the current width, in canvas units.
    float preferredWidth();
    float preferredHeight();
    // The layout for the current rectangle (glyph boxes from its bottom-left
    // corner).
    const TextLayout& layout();

    void Populate(DrawList& list, const UiNode& node) override;

private:
    // The text or a setting changed: lay out again before the next draw.
    void Changed();
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    TextLayout::Settings SettingsFor(const glm::vec2& size);
    const TextLayout& LayoutFor(const glm::vec2& size);

    std::string text_;
    std::string messageKey_;
    // The message's arguments are the first messageArgCount_; the strings
    // after them are kept with their room for the next message.
    std::vector<std::string> messageArgs_;
    std::size_t messageArgCount_ = 0;
    std::string formatted_;  // Relocalize's, kept between calls
    std::shared_ptr<Font> font_;
    float fontSize_ = 14.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
    VerticalOverflow vertical_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    float minFontSize_ = 1.0f;

    TextLayout layout_;
    TextLayout measure_;
    glm::vec2 laidOutSize_{-1.0f};
    bool dirty_ = true;
};

}  // namespace Engine::UI
