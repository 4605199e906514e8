/*
 * Finds the main camera and converts between world space and screen pixels. HalfExtent gives the
 * view's half size, which the orthographic matrix and both point conversions share, so they agree
 * on where a pixel lies. Nothing is cached: the transform and screen size are read on each call,
 * so results follow a moved camera or a resized screen at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
// Points on the camera's own plane have no projection; keep them finite.
constexpr float kMinimumDepth = 1e-7f;
}  // namespace

Camera* Camera::main() {
    for (Component* c : World::Current().ComponentsOfKind(ComponentKind::Camera)) {
        auto* camera = static_cast<Camera*>(c);
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    // Zero or less means no aspect was set, which is how ResetAspect returns to the screen's.
    return aspect_ > 0.0f ? aspect_ : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

glm::vec2 Camera::HalfExtent() const {
    // At 60 degrees tan(30°) is about 0.577, so a 16:9 view has a half size of about 1.026 by
    // 0.577 at distance 1.
    const float halfHeight = orthographic_ ? orthographicSize_ : std::tan(glm::radians(fieldOfView_) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    // OpenGL's camera looks down -z; ours looks along +z, hence the flip.
    return glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation()) *
           glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}

glm::mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

glm::mat4 Camera::projectionMatrix() const {
    if (!orthographic_) return glm::perspective(glm::radians(fieldOfView_), aspect(), nearClipPlane_, farClipPlane_);
    const glm::vec2 half = HalfExtent();
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane_, farClipPlane_);
}

Ray Camera::ScreenPointToRay(const glm::vec3& pixel) const {
    // Maps 0..width to -1..1: at width 800, pixel 600 gives 0.5.
    const glm::vec2 ndc(pixel.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f,
                        pixel.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f);
    const glm::vec2 half = HalfExtent();
    const glm::quat rotation = transform().rotation();
    const glm::vec3 position = transform().position();
    if (orthographic_) {
        const glm::vec3 local(ndc.x * half.x, ndc.y * half.y, nearClipPlane_);
        return Ray(position + rotation * local, rotation * glm::vec3(0.0f, 0.0f, 1.0f));
    }
    // With z at 1, multiplying by the near distance puts the origin exactly on the near plane. The
    // vector is not of unit length here.
    const glm::vec3 direction(ndc.x * half.x, ndc.y * half.y, 1.0f);
    return Ray(position + rotation * (direction * nearClipPlane_), rotation * direction);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const glm::vec2 half = HalfExtent();
    glm::vec2 ndc(local.x / half.x, local.y / half.y);
    if (!orthographic_) {
        // Behind the camera the depth stays negative, so x and y come out mirrored; callers must
        // check the returned z.
        const float depth = std::abs(local.z) < kMinimumDepth ? kMinimumDepth : local.z;
        ndc /= depth;
    }
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

}  // namespace Engine
