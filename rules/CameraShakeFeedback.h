#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "rules/IFeedbackPlayer.h"

namespace Engine {
class Transform;
}

// A camera shake: the camera's local position swings around where it stood
// in the picture plane, with an amplitude that decays to nothing, and ends
// exactly where it started. A new shake during one starts over from the same
// rest position, so shakes never drift the camera. Disabling the component
// ends a running shake at rest.
class CameraShakeFeedback : public Engine::Behaviour, public IFeedbackPlayer {
public:
    void PlayFeedbacks() override;
    bool IsShaking() const { return shakeTween.IsActive(); }

    void OnDisable() override;

    // Authored. The camera to shake; the main camera when none.
    Engine::Transform* CameraTransform = nullptr;
    float Duration = 0.3f;
    // World units at the start of the shake.
    float Amplitude = 0.2f;
    // Swings per second.
    float Frequency = 22.0f;

private:
    Engine::Transform* Target() const;
    void Apply(Engine::Transform& camera, float progress) const;

    Engine::Tween shakeTween;
    glm::vec3 restPosition{0.0f};
};
