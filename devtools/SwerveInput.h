#pragma once
#include <glm/glm.hpp>

#include "engine/input/PointerHandlers.h"
#include "framework/core/InputControl.h"
#include "framework/events/Vector3Args.h"

namespace Engine::UI {
class Image;
}

namespace Zu::InputSystem {

// A swerve control on a full-screen input area: every drag announces the
// finger's movement since the previous drag event, times sensitivity, through
// the bus's stationary callback, with OnHoldStart and OnHoldFinish around
// the touch. One record is reused for every announcement, so a drag
// allocates nothing; listeners copy what they keep.
class SwerveInput : public Zu::Managers::InputControl,
                    public Engine::IPointerDownHandler,
                    public Engine::IDragHandler,
                    public Engine::IPointerUpHandler {
public:
    // Turns the authored sensitivity (axis units per screen width of finger
    // travel) into axis units per pixel.
    void Initialize() override;
    void SetInput(bool enabled) override;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    const Zu::Managers::Events::Vector3Args& AxisArgs() const { return axisArgs; }

    float sensitivity = 1.0f;  // authored

private:
    void SetAxis(float x, float y);

    glm::vec3 lastPosition{0.0f};
    Zu::Managers::Events::Vector3Args axisArgs;
    Engine::UI::Image* inputArea = nullptr;
};

}  // namespace Zu::InputSystem
