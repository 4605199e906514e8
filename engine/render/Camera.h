#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"
#include "engine/physics/Ray.h"

namespace Engine {

// A camera on its GameObject's Transform. It looks along its local +z with
// +x to the right of the picture and +y up; the Transform's scale is
// ignored. Screen space is pixels over the whole screen with the origin at
// the bottom left.
//
// The matrices follow OpenGL: worldToCameraMatrix maps into a space where
// the camera looks down -z, and projectionMatrix maps that to clip space
// with depth from -1 (near) to 1 (far), so a renderer uses them as they are.
class Camera : public Behaviour {
public:
    static constexpr ComponentKind::Of<Camera> kKind{ComponentKind::Camera};
    Camera() { AddKind(kKind); }

    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first active and enabled camera tagged "MainCamera", in scene load
    // order and hierarchy order; null if there is none.
    static Camera* main();

    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    // Width over height: the screen's unless set; ResetAspect returns to
    // following the screen.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    int pixelWidth() const;
    int pixelHeight() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;

    // The ray from the near plane through a pixel (z is ignored): from the
    // camera's position outwards for perspective, along the view for
    // orthographic.
    Ray ScreenPointToRay(const glm::vec3& pixel) const;
    // Pixel position of a world point, with z its distance in front of the
    // camera along the view direction (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

private:
    // Half the view's size at distance 1 (perspective) or in world units
    // (orthographic), along x and y.
    glm::vec2 HalfExtent() const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float aspect_ = 0.0f;
};

}  // namespace Engine
