/*
 * Turns screen pixels or world points into queued pointer events. World points are first projected
 * through the main camera, and their tap is queued only if the result lies on the screen.
 */
#include "tests/support/PointerScript.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Engine {

void PointerScript::Press(const glm::vec2& pixel) { input_.QueuePointerDown(pixel); }
void PointerScript::Move(const glm::vec2& pixel) { input_.QueuePointerMove(pixel); }
void PointerScript::Release(const glm::vec2& pixel) { input_.QueuePointerUp(pixel); }

void PointerScript::Tap(const glm::vec2& pixel) {
    Press(pixel);
    Release(pixel);
}

std::optional<glm::vec2> PointerScript::ScreenPointOf(const glm::vec3& world) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    // The borders count as on screen: with a width of 800, x from 0 to 800 passes.
    const bool onScreen = p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(camera->pixelWidth()) &&
                          p.y <= static_cast<float>(camera->pixelHeight());
    // A point behind the camera can still project inside the screen's bounds, so depth is tested
    // as well.
    if (p.z <= 0.0f || !onScreen) return std::nullopt;
    return glm::vec2(p);
}

bool PointerScript::TapWorld(const glm::vec3& world) {
    const std::optional<glm::vec2> pixel = ScreenPointOf(world);
    if (!pixel) return false;
    Tap(*pixel);
    return true;
}

}  // namespace Engine
