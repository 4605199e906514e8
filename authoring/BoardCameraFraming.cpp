#include "authoring/BoardCameraFraming.h"

#include <algorithm>
#include <cmath>

#include "authoring/CameraRigBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

BoardCameraFraming* BoardCameraFraming::Frame(Engine::Camera& camera, int lines, int columns, float nodeDistance,
                                              float tileSize) {
    auto* framing = camera.gameObject().AddComponent<BoardCameraFraming>();
    // From the outer edge of the first tile to that of the last.
    framing->width = nodeDistance * static_cast<float>(columns - 1) + tileSize;
    framing->depth = nodeDistance * static_cast<float>(lines - 1) + tileSize;
    framing->centre = glm::vec3(-nodeDistance * 0.5f, 0.0f, -nodeDistance * 0.5f);
    // The orthographic half-width holds the same width limit, should the
    // camera ever be switched to orthographic.
    CameraRigBuilder::AddHorizontalFit(camera, kFieldOfView, framing->width * 0.5f / kWidthShare);
    framing->Place(camera);
    return framing;
}

BoardCameraFraming::Placement BoardCameraFraming::Fit(float width, float depth, float aspect) {
    // The bands as shares of the screen's height: one canvas unit is this
    // share of it.
    const float unit = std::min(aspect / kHudCanvasWidth, 1.0f / kHudCanvasHeight);
    const float top = kHudTop * unit;
    const float bottom = kHudBottom * unit;
    const float gap = 1.0f - top - bottom;

    const float tanHalfWidth = std::tan(glm::radians(kFieldOfView * 0.5f));
    const float tanHalfHeight = tanHalfWidth / aspect;
    const float forWidth = width * 0.5f / (tanHalfWidth * kWidthShare);
    const float forDepth = depth * 0.5f / (tanHalfHeight * gap);
    Placement placement;
    placement.height = std::max(forWidth, forDepth);
    // The gap's middle lies (top - bottom) / 2 of the screen's height below
    // its centre; the screen is 2 h tan(fov/2) deep at the board.
    placement.forward = (top - bottom) * placement.height * tanHalfHeight;
    return placement;
}

void BoardCameraFraming::LateUpdate() {
    auto* camera = gameObject().GetComponent<Engine::Camera>();
    if (camera->aspect() != placedAspect) Place(*camera);
}

void BoardCameraFraming::Place(Engine::Camera& camera) {
    placedAspect = camera.aspect();
    const Placement placement = Fit(width, depth, placedAspect);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(placement.height * 3.0f);
    Engine::Transform& t = camera.transform();
    t.SetPosition(centre + glm::vec3(0.0f, placement.height, placement.forward));
    t.SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
}
