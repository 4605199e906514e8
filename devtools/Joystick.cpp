/*
 * Turns touches on the input area into an axis and announces it on the bus. A press fixes the
 * start point, each drag measures the finger's offset from it, and a release zeroes the axis.
 * Positions are converted from screen pixels to input-area units first, using the size that
 * Initialize stores, so Initialize must run before any pointer event arrives.
 */
#include "devtools/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/ZuMathf.h"
#include "framework/events/EventRunner.h"
#include "framework/events/Vector3Args.h"

namespace Zu::InputSystem {

using Zu::Managers::Events::EventRunner;
using Zu::Managers::Events::Vector3Args;
using Zu::Utility::ZuMathf;

void Joystick::Initialize() {
    if (!showGraphics) background->SetAlpha(0.0f);
    // An animated base starts at scale zero, so that the first show has something to grow from.
    if (isAnimated()) background->transform().SetLocalScale(glm::vec3(0.0f));
    rectTransform = &Engine::UI::RectTransform::Of(gameObject());
    inputArea = gameObject().GetComponent<Engine::UI::Image>();
    rectSize = rectTransform->rect().size();
}

// Switching input off also hides the joystick; switching it on leaves visibility to the next
// press.
void Joystick::SetInput(bool enabled) {
    inputArea->SetRaycastTarget(enabled);
    if (!enabled) SetJoystickVisibility(false);
}

void Joystick::OnPointerDown(const Engine::PointerEventData& data) {
    startPoint = ScreenPosToCanvasPos(data.position);
    UpdateBackgroundPosition();
    handler->SetLocalPosition(glm::vec3(0.0f));
    SetJoystickVisibility(true);
    Vector3Args args(inputData.x, inputData.y, 0.0f);
    EventRunner::HoldStart(&args);
}

void Joystick::OnDrag(const Engine::PointerEventData& data) {
    handlerPoint = ScreenPosToCanvasPos(data.position);
    glm::vec2 offset = handlerPoint - startPoint;
    const bool beyondRange = glm::length(offset) > handlerRange;
    // Normalizing only beyond the range avoids dividing by the zero length of a finger that has
    // not moved.
    if (beyondRange) offset = glm::normalize(offset) * handlerRange;
    if (moveable && beyondRange) {
        // The base is dragged along behind the finger.
        startPoint = handlerPoint - offset;
        UpdateBackgroundPosition();
    }
    handler->SetLocalPosition(glm::vec3(offset, 0.0f));
    inputData = offset / handlerRange;
    Announce(inputData);
}

void Joystick::OnPointerUp(const Engine::PointerEventData&) {
    SetJoystickVisibility(false);
    inputData = glm::vec2(0.0f);
    Vector3Args args(0.0f, 0.0f, 0.0f);
    EventRunner::HoldFinish(&args);
}

void Joystick::SetJoystickVisibility(bool isVisible) {
    if (!showGraphics) return;
    if (!animated) {
        background->gameObject().SetActive(isVisible);
        return;
    }
    AnimateVisibility(isVisible);
}

void Joystick::UpdateBackgroundPosition() {
    // startPoint counts from the area's bottom left corner but local positions count from its
    // centre, hence the half size taken off: (100, 100) in a 400 by 400 area becomes (-100, -100).
    backgroundPosition = startPoint - rectSize * 0.5f;
    background->transform().SetLocalPosition(glm::vec3(backgroundPosition, 0.0f));
}

glm::vec2 Joystick::ScreenPosToCanvasPos(glm::vec2 position) const {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    return {ZuMathf::Remap(position.x, 0.0f, width, 0.0f, rectSize.x),
            ZuMathf::Remap(position.y, 0.0f, height, 0.0f, rectSize.y)};
}

void Joystick::Announce(const glm::vec2& axis) const {
    Vector3Args args(axis.x, axis.y, 0.0f);
    EventRunner::Stationary(&args);
}

void Joystick::AnimateVisibility(bool isVisible) {
    // A quick press and release can overlap; killing the running sequence keeps two of them from
    // driving the same alpha and scale.
    joystickSequence.Kill();
    const float target = isVisible ? 1.0f : 0.0f;
    joystickSequence = Engine::Tweens::NewSequence();
    joystickSequence.Append(Engine::UI::UiTweens::Fade(*background, target, showDuration));
    joystickSequence.Join(Engine::Tweens::Scale(background->transform(), glm::vec3(target), showDuration)
                              .SetEase(isVisible ? showEase : hideEase, overShoot));
    // Runs on real time, so the fade does not depend on the game's time scale.
    joystickSequence.SetUnscaledTime();
}

}  // namespace Zu::InputSystem
