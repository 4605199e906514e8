#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/AnimationCurve.h"

// Swings its object's local rotation between two sets of Euler angles along
// an authored curve, `speed` cycles per second, shifted by `offset` seconds
// of game time. Runs every frame while enabled.
class RotateAnimation : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Authored.
    float speed = 1.0f;
    float offset = 0.0f;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Engine::AnimationCurve ease = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

private:
    void Animate();

    Engine::Subscription updater;
};
