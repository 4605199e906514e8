/*
 * Holds the switch's value and makes the knob, colour and small picture follow it, at once from
 * Setup or with a slide after a tap.
 */
#include "ui/widgets/ZuToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void ZuToggle::Setup(bool isEnabled, Callback callback) {
    value = isEnabled;
    ShowState();
    // A slide still running would carry the knob away from the position set next.
    transition.Kill();
    Engine::UI::RectTransform::Of(icon->gameObject()).SetAnchoredPosition(value ? enabledPosition : disablePosition);
    onValueChanged = std::move(callback);
}

void ZuToggle::MoveKnob(const glm::vec2& position) {
    transition.Kill();
    transition = Engine::UI::UiTweens::AnchorPos(Engine::UI::RectTransform::Of(icon->gameObject()), position,
                                                 transitionDuration)
                     .SetEase(ease)
                     .SetUnscaledTime();
}

void ZuToggle::OnPointerDown(const Engine::PointerEventData&) {}

void ZuToggle::OnPointerUp(const Engine::PointerEventData&) {
    value = !value;
    ShowState();
    MoveKnob(value ? enabledPosition : disablePosition);
    // Called last, so the listener finds value and visuals already switched; an empty callback is
    // skipped.
    if (onValueChanged) onValueChanged(value);
}

void ZuToggle::ShowState() {
    icon->SetColor(value ? activeColor : passiveColor);
    smallIcon->SetSprite(value ? onIcon : offIcon);
}
