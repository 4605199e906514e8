/*
 * Drives a camera from LateUpdate, either by a shaking frame or by a chase step followed by a look
 * step. The chase comes first because the look direction is taken from the position it has just
 * set. Awake has to run before the rotation switches are used, as it stores the chase time they
 * work from.
 */
#include "devtools/ChaseCam.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Zu::Utility {

namespace {

// A critically damped spring towards target that takes about smoothTime to
// get there, without a speed limit (the usual cubic approximation of the
// exponential, stable at any frame time). Never overshoots the target.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // Positive once the output has passed the target: going from 0 to 10, an output of 11 gives 10
    // * 1 > 0, so it snaps to 10 and stops.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

// The rotation whose forward (+z) points along direction and whose up leans
// towards up.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    return glm::quatLookAtLH(glm::normalize(direction), up);
}

}  // namespace

// Scales the stored time, not the current one, so repeated calls do not add up: 0.5 gives 2.0 each
// time.
void ChaseCam::DisableRotation() { chaseTime = 4.0f * chaseTimeReserve; }

void ChaseCam::EnableRotation() { chaseTime = chaseTimeReserve; }

void ChaseCam::Finish() {
    if (!moveTo.empty()) moveTo[static_cast<std::size_t>(cameraMode)]->SetLocalPosition({-6.0f, 0.0f, 0.0f});
}

void ChaseCam::Shake() {
    shakeMoveTo = transform().localPosition() - AnchorInCameraSpace();
    shakeDuration = 0.5f;
}

void ChaseCam::SetCameraMode(int cMode) {
    // The other methods index moveTo with this mode unchecked, so the list must not shrink below
    // it later.
    if (cMode >= 0 && static_cast<std::size_t>(cMode) < moveTo.size()) cameraMode = cMode;
}

void ChaseCam::Awake() { chaseTimeReserve = chaseTime; }

void ChaseCam::LateUpdate() {
    if (shakeDuration > 0.0f) {
        ShakeFrame();
        return;
    }
    Chase();
    Look();
}

glm::vec3 ChaseCam::AnchorInCameraSpace() const {
    if (moveTo.empty()) return glm::vec3(0.0f);
    return transform().InverseTransformPoint(moveTo[static_cast<std::size_t>(cameraMode)]->position());
}

void ChaseCam::ShakeFrame() {
    transform().SetLocalPosition(shakeMoveTo + AnchorInCameraSpace() + Engine::Random::insideUnitSphere() * shakeAmount);
    // With a decreaseFactor of 2, half a second of shake ends after 0.25 s; a factor of 0 would
    // never end it.
    shakeDuration -= Engine::Time::deltaTime() * decreaseFactor;
}

void ChaseCam::Chase() {
    if (moveTo.empty()) return;
    const glm::vec3 target = moveTo[static_cast<std::size_t>(cameraMode)]->position();
    transform().SetPosition(SmoothDamp(transform().position(), target, mVelocity, chaseTime, Engine::Time::deltaTime()));
}

void ChaseCam::Look() {
    if (!lookAt) return;
    const glm::vec3 direction = lookAt->position() - transform().position();
    // A zero direction cannot be normalised, so the camera keeps its rotation when it sits on the
    // target.
    if (glm::dot(direction, direction) <= 0.0f) return;
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (rollTo) up = SmoothDamp(transform().up(), rollTo->up(), mRollVelocity, chaseTime, Engine::Time::deltaTime());
    transform().SetRotation(LookRotation(direction, up));
}

}  // namespace Zu::Utility
