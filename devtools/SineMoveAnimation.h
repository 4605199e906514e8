#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/AnimationCurve.h"

// Moves its object's local position from startPos to endPos and back along
// an authored curve: game time x speed folded back and forth into 0..1, so
// with speed 1 it is at endPos at times 1, 3, 5 ... and at startPos at 0,
// 2, 4 ... Starts when it first becomes active; a disable ends it for good.
class SineMoveAnimation : public Engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;

    // Authored.
    float speed = 1.0f;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    Engine::AnimationCurve ease = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

private:
    void Animate();

    Engine::Subscription updater;
};
