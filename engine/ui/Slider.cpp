/*
 * Holds a clamped value, moves the fill and handle anchors to show it, and turns pointer positions
 * back into values. Changes of value, range or rounding go through Set, which constrains, updates
 * the shown parts and then notifies; a new direction or part only updates what is shown. Press and
 * drag both run FollowPointer, which ends in SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine::UI {

int Slider::axis() const {
    return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom ? 1 : 0;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::Constrain(float value) const {
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Shown even when the value is unchanged, since a new range moves the fill for the same value.
    // The callback comes last, so it sees the parts already moved.
    ShowValue();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// An empty range counts as 0, which avoids dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

void Slider::ShowValue() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        glm::vec2 min = fill->anchorMin();
        glm::vec2 max = fill->anchorMax();
        // Reversed with t = 0.25, the fill spans 0.75 to 1 along the axis; the other axis keeps
        // its anchors.
        min[a] = reversed() ? 1.0f - t : 0.0f;
        max[a] = reversed() ? 1.0f : t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        glm::vec2 min = handle->anchorMin();
        glm::vec2 max = handle->anchorMax();
        min[a] = max[a] = reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

const RectTransform& Slider::SlideArea() const {
    for (const RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
        const Transform* parent = part ? part->transform().parent() : nullptr;
        if (const auto* area = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr) return *area;
    }
    return RectTransform::Of(gameObject());
}

void Slider::FollowPointer(const glm::vec2& pixel) {
    const RectTransform& area = SlideArea();
    const glm::vec2 local(glm::inverse(area.LocalToScreen()) * glm::vec4(pixel, 0.0f, 1.0f));
    const Rect r = area.rect();
    const int a = axis();
    // An area without length gives no place to read, so the value stays.
    if (r.size()[a] <= 0.0f) return;
    // For an area starting at -100 with length 200, a local 50 gives 0.75, or 0.25 when reversed.
    const float t = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace Engine::UI
