/*
 * Creates interface objects in two steps that callers chain: Pinned, Element or Stretched makes a
 * named child and returns its rectangle, then Picture, Label or MessageLabel adds a component to
 * that rectangle's object. The references returned point into the object tree, so they are good
 * only while the object lives.
 */
#include "authoring/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Engine::UI::RectTransform;
using Engine::UI::Text;

RectTransform& UiBuild::Pinned(const std::string& name, Engine::GameObject& parent, const glm::vec2& anchor,
                               const glm::vec2& pivot, const glm::vec2& position, const glm::vec2& size) {
    RectTransform& rect = RectTransform::Of(*Engine::GameObject::Create(name, &parent.transform()));
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // element's own size.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiBuild::Element(const std::string& name, Engine::GameObject& parent, const glm::vec2& anchor,
                                const glm::vec2& position, const glm::vec2& size) {
    return Pinned(name, parent, anchor, {0.5f, 0.5f}, position, size);
}

RectTransform& UiBuild::Stretched(const std::string& name, Engine::GameObject& parent, float inset) {
    RectTransform& rect = RectTransform::Of(*Engine::GameObject::Create(name, &parent.transform()));
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // Offsets run from the parent's lower left and upper right corners, hence the opposite signs:
    // an inset of 24 makes the element 48 units narrower and lower than its parent.
    rect.SetOffsetMin(glm::vec2(inset));
    rect.SetOffsetMax(glm::vec2(-inset));
    return rect;
}

Engine::UI::Image& UiBuild::Picture(RectTransform& rect, std::shared_ptr<Engine::Sprite> sprite,
                                    const glm::vec4& color, bool raycastTarget) {
    auto* image = rect.gameObject().AddComponent<Engine::UI::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return *image;
}

Text& UiBuild::Label(RectTransform& rect, const std::string& text, float size, const glm::vec4& color,
                     bool bold) {
    auto* label = rect.gameObject().AddComponent<Text>();
    // Without bold the component keeps the font it starts with.
    if (bold) label->SetFont(Engine::UI::FontLoader::Bold());
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // Text too long for the rectangle runs past its edges instead of being wrapped or cut off, so
    // callers must leave room or use MessageLabel.
    label->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    label->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    label->SetRaycastTarget(false);
    return *label;
}

Text& UiBuild::MessageLabel(RectTransform& rect, const std::string& key, float size, const glm::vec4& color,
                            bool bold) {
    Text& label = Label(rect, "", size, color, bold);
    label.SetMessage(key);
    // The given size is the upper limit: a label of 46 may shrink to 23 and no further.
    label.SetBestFit(true, size * kSmallestFit);
    return label;
}
