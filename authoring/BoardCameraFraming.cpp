#include "authoring/BoardCameraFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void BoardCameraFraming::Frame(Engine::Camera& camera, int lines, int columns, float nodeDistance, float tileSize) {
    const float d = nodeDistance;
    // From the outer edge of the first tile to that of the last.
    const float width = d * static_cast<float>(columns - 1) + tileSize;
    const float depth = d * static_cast<float>(lines - 1) + tileSize;
    const float tanHalf = std::tan(glm::radians(kFieldOfView * 0.5f));
    const float aspect = camera.aspect();
    const float forDepth = depth * 0.5f / (tanHalf * kHeightShare);
    const float forWidth = width * 0.5f / (tanHalf * aspect * kWidthShare);
    const float height = std::max(forDepth, forWidth);

    camera.SetFieldOfView(kFieldOfView);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(height * 3.0f);
    Engine::Transform& t = camera.transform();
    t.SetPosition(glm::vec3(-d * 0.5f, height, -d * 0.5f));
    t.SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
}
