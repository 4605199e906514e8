#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Zu::Utility {

// Moves its camera smoothly towards one of several anchors (chosen by the
// camera mode), looks at a target, optionally rolls with a reference, and
// shakes. Works after every frame. A shake runs while shakeDuration is above
// 0 (it starts at 0.5, so a fresh camera shakes briefly) and runs down by
// the frame time x decreaseFactor; a shaking frame neither chases nor looks.
class ChaseCam : public Engine::Behaviour {
public:
    // A four times slower chase, and back.
    void DisableRotation();
    void EnableRotation();
    // Parks the current anchor at (-6, 0, 0) in its parent.
    void Finish();
    void Shake();
    // Ignored unless cMode indexes an anchor.
    void SetCameraMode(int cMode);
    int CameraMode() const { return cameraMode; }

    void Awake() override;
    void LateUpdate() override;

    // Authored.
    Engine::Transform* lookAt = nullptr;
    std::vector<Engine::Transform*> moveTo;
    Engine::Transform* rollTo = nullptr;
    float chaseTime = 0.5f;
    float shakeDuration = 0.5f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;

private:
    // The current anchor in the camera's local space; the origin without anchors.
    glm::vec3 AnchorInCameraSpace() const;
    void ShakeFrame();
    void Chase();
    void Look();

    glm::vec3 shakeMoveTo{0.0f};
    glm::vec3 mVelocity{0.0f};
    glm::vec3 mRollVelocity{0.0f};
    int cameraMode = 0;
    float chaseTimeReserve = 0.5f;
};

}  // namespace Zu::Utility
