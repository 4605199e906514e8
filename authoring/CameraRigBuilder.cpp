/*
 * Adds a camera helper component to the camera's own game object, sets its values and returns it
 * for further tuning.
 */
#include "authoring/CameraRigBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/effects/CameraController.h"
#include "ui/effects/HorizontalCamera.h"

HorizontalCamera* CameraRigBuilder::AddHorizontalFit(Engine::Camera& camera, float horizontalFieldOfView,
                                                     float orthographicHalfWidth) {
    auto* fit = camera.gameObject().AddComponent<HorizontalCamera>();
    fit->SetFieldOfView(horizontalFieldOfView);
    fit->SetOrthographicSize(orthographicHalfWidth);
    return fit;
}

CameraController* CameraRigBuilder::AddFollow(Engine::Camera& camera, Engine::Transform& target,
                                              const glm::vec3& offset, float smoothSpeed) {
    auto* follow = camera.gameObject().AddComponent<CameraController>();
    // Hands over the target's address, not its position, so the component can read where the
    // target is now.
    follow->target = &target;
    follow->smoothSpeed = smoothSpeed;
    follow->offset = offset;
    return follow;
}
