#pragma once
#include <glm/glm.hpp>

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

class CameraController;
class HorizontalCamera;

// The camera helpers of the presentation layer, added beside a camera.
//
//   CameraRigBuilder::AddHorizontalFit(*camera, 60.0f, 5.0f);
// keeps a 60 degree horizontal view (and a 5 unit horizontal half-extent
// when orthographic) on every screen shape; frame the scene for that
// horizontal view, not for a vertical one.
//
//   CameraRigBuilder::AddFollow(*camera, target, {0, 10, -6});
// eases the camera after target every physics step and keeps it looking at it.
class CameraRigBuilder {
public:
    static HorizontalCamera* AddHorizontalFit(Engine::Camera& camera, float horizontalFieldOfView,
                                              float orthographicHalfWidth);
    static CameraController* AddFollow(Engine::Camera& camera, Engine::Transform& target, const glm::vec3& offset,
                                       float smoothSpeed = 0.125f);
};
