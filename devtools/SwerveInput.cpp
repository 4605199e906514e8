/*
 * Turns pointer movement over an image into axis values sent through the event bus. Initialize
 * must run first: SetInput uses the image it finds, and drags use the sensitivity it scales.
 */
#include "devtools/SwerveInput.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "framework/events/EventRunner.h"

namespace Zu::InputSystem {

using Zu::Managers::Events::EventRunner;

void SwerveInput::Initialize() {
    inputArea = gameObject().GetComponent<Engine::UI::Image>();
    // Divides in place, so this must run only once. With sensitivity 2 on a screen 1000 pixels
    // wide, drags totalling 500 pixels add up to 1.
    sensitivity /= static_cast<float>(Engine::Screen::width());
}

void SwerveInput::SetInput(bool enabled) { inputArea->SetRaycastTarget(enabled); }

void SwerveInput::OnPointerDown(const Engine::PointerEventData& data) {
    // Starts the touch from its own point, so the first drag is not measured from where the last
    // touch ended.
    lastPosition = glm::vec3(data.position, 0.0f);
    SetAxis(0.0f, 0.0f);
    EventRunner::HoldStart(&axisArgs);
}

void SwerveInput::OnDrag(const Engine::PointerEventData& data) {
    SetAxis(sensitivity * (data.position.x - lastPosition.x), sensitivity * (data.position.y - lastPosition.y));
    EventRunner::Stationary(&axisArgs);
    lastPosition = glm::vec3(data.position, 0.0f);
}

void SwerveInput::OnPointerUp(const Engine::PointerEventData&) {
    SetAxis(0.0f, 0.0f);
    EventRunner::HoldFinish(&axisArgs);
}

void SwerveInput::SetAxis(float x, float y) { axisArgs.FromVector(glm::vec3(x, y, 0.0f)); }

}  // namespace Zu::InputSystem
