/*
 * Assembles a text, a toggle and a slider from nested objects. Small helpers create an element of
 * a given size, stretch one over its parent and add a tinted image. The toggle and slider builders
 * make the root first, hang the parts under it and add the control component last, because that
 * component is handed pointers to parts that must exist by then.
 */
#include "devtools/DefaultControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Zu::Utility::Debugger {

namespace {

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::RectTransform;

const glm::vec4 kTextColor{0.196f, 0.196f, 0.196f, 1.0f};

// Elements that are stretched afterwards are created with size zero, as the anchors and offsets
// then decide their extent. A null parent leaves the object as a root.
GameObject* Element(const std::string& name, Engine::Transform* parent, const glm::vec2& size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform::Of(*object).SetSizeDelta(size);
    return object;
}

// Both insets are positive distances inward: insetMin from the left and bottom, insetMax from the
// right and top. insetMax is negated because the upper offset counts outward from the parent's top
// right corner. The toggle's label, with {23, 1} and {5, 2} in a 160 by 20 root, comes out 132 by
// 17.
void Stretch(RectTransform& rect, const glm::vec2& insetMin = glm::vec2(0.0f),
             const glm::vec2& insetMax = glm::vec2(0.0f)) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin(insetMin);
    rect.SetOffsetMax(-insetMax);
}

Image* AddImage(GameObject& object, const std::shared_ptr<Engine::Sprite>& sprite, const glm::vec4& color) {
    auto* image = object.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

}  // namespace

GameObject* DefaultControls::CreateText(const Resources&) {
    GameObject* object = Element("Text", nullptr, {160.0f, 30.0f});
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetText("New Text");
    text->SetColor(kTextColor);
    return object;
}

GameObject* DefaultControls::CreateToggle(const Resources& resources) {
    GameObject* root = Element("Toggle", nullptr, {160.0f, 20.0f});
    GameObject* box = Element("Background", &root->transform(), {20.0f, 20.0f});
    RectTransform& boxRect = RectTransform::Of(*box);
    boxRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    boxRect.SetAnchoredPosition({10.0f, -10.0f});
    Image* boxImage = AddImage(*box, resources.standard, glm::vec4(1.0f));
    GameObject* check = Element("Checkmark", &box->transform(), {20.0f, 20.0f});
    Image* checkImage = AddImage(*check, resources.checkmark, kTextColor);
    GameObject* label = Element("Label", &root->transform(), {0.0f, 0.0f});
    Stretch(RectTransform::Of(*label), {23.0f, 1.0f}, {5.0f, 2.0f});
    auto* text = label->AddComponent<Engine::UI::Text>();
    text->SetText("Toggle");
    text->SetColor(kTextColor);

    auto* toggle = root->AddComponent<Engine::UI::Toggle>();
    toggle->SetTargetGraphic(boxImage);
    toggle->SetGraphic(checkImage);
    // Sets the starting state through the call that announces no change, so building a toggle does
    // not look like a switch being flipped.
    toggle->SetIsOnWithoutNotify(true);
    return root;
}

GameObject* DefaultControls::CreateSlider(const Resources& resources) {
    GameObject* root = Element("Slider", nullptr, {160.0f, 20.0f});
    GameObject* back = Element("Background", &root->transform(), {0.0f, 0.0f});
    Stretch(RectTransform::Of(*back), {0.0f, 5.0f}, {0.0f, 5.0f});
    AddImage(*back, resources.background, glm::vec4(1.0f));
    GameObject* fillArea = Element("Fill Area", &root->transform(), {0.0f, 0.0f});
    Stretch(RectTransform::Of(*fillArea), {5.0f, 5.0f}, {15.0f, 5.0f});
    GameObject* fill = Element("Fill", &fillArea->transform(), {10.0f, 0.0f});
    AddImage(*fill, resources.standard, {0.4f, 0.7f, 1.0f, 1.0f});
    GameObject* slideArea = Element("Handle Slide Area", &root->transform(), {0.0f, 0.0f});
    // The side insets of 10 are half the knob's width of 20, so a knob centred on either end of
    // this area, at 10 or 150, still lies within the root's 160.
    Stretch(RectTransform::Of(*slideArea), {10.0f, 0.0f}, {10.0f, 0.0f});
    GameObject* handle = Element("Handle", &slideArea->transform(), {20.0f, 0.0f});
    Image* knob = AddImage(*handle, resources.knob, glm::vec4(1.0f));

    auto* slider = root->AddComponent<Engine::UI::Slider>();
    slider->SetFillRect(&RectTransform::Of(*fill));
    slider->SetHandleRect(&RectTransform::Of(*handle));
    slider->SetTargetGraphic(knob);
    return root;
}

}  // namespace Zu::Utility::Debugger
