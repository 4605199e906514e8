#pragma once
#include <glm/glm.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "framework/core/InputControl.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Zu::InputSystem {

// A floating virtual joystick on a full-screen input area: the centre goes
// where the finger comes down, the knob follows the finger up to
// handlerRange, and the axis (each component -1..1) is announced through the
// bus's stationary callback on every drag, with OnHoldStart and OnHoldFinish
// around the touch. The component sits on the input area's object, whose
// Image receives the pointer and whose pivot is its centre; the base is a
// child of the input area anchored at its centre, the knob a child of the
// base. Every announcement carries a record of its own.
class Joystick : public Zu::Managers::InputControl,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler {
public:
    void Initialize() override;
    void SetInput(bool enabled) override;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    void SetJoystickVisibility(bool isVisible);
    // Puts the base at startPoint, in the input area's local space.
    void UpdateBackgroundPosition();
    // Screen pixels to input-area coordinates (origin at its bottom left),
    // clamped to the area.
    glm::vec2 ScreenPosToCanvasPos(glm::vec2 position) const;

    bool isAnimated() const { return showGraphics && animated; }
    const glm::vec2& StartPoint() const { return startPoint; }
    const glm::vec2& InputData() const { return inputData; }
    const glm::vec2& HandlerPoint() const { return handlerPoint; }

    // Authored.
    float handlerRange = 75.0f;
    Engine::UI::CanvasGroup* background = nullptr;
    Engine::Transform* handler = nullptr;
    bool moveable = false;
    bool showGraphics = true;
    bool animated = false;
    float showDuration = 2.0f;
    Engine::Ease showEase = Engine::Ease::OutBack;
    Engine::Ease hideEase = Engine::Ease::InBack;
    float overShoot = Engine::kDefaultOvershoot;

private:
    void Announce(const glm::vec2& axis) const;
    void AnimateVisibility(bool isVisible);

    glm::vec2 startPoint{0.0f};
    glm::vec2 inputData{0.0f};
    glm::vec2 handlerPoint{0.0f};
    glm::vec2 backgroundPosition{0.0f};
    glm::vec2 rectSize{0.0f};
    Engine::UI::RectTransform* rectTransform = nullptr;
    Engine::UI::Image* inputArea = nullptr;
    Engine::Sequence joystickSequence;
};

}  // namespace Zu::InputSystem
