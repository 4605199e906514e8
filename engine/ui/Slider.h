#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A value between minValue and maxValue, shown by a fill rectangle (its
// anchors stretch from the start to the value) and a handle (anchored at
// the value), and set by pressing and dragging: the pointer's place along
// the slide area (the handle's parent, else the fill's parent, else the
// slider itself) becomes the value. onValueChanged runs once per actual
// change, with the new value.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Re-clamps the value, notifying if that changes it.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void ShowValue();
    void FollowPointer(const glm::vec2& pixel);
    const RectTransform& SlideArea() const;
    int axis() const;
    bool reversed() const;

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
};

}  // namespace Engine::UI
