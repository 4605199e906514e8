#include "rules/CameraShakeFeedback.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace {

// The vertical swing runs at a different rate from the horizontal one, so
// the camera wanders instead of tracing a line.
constexpr float kVerticalRate = 1.37f;
constexpr float kVerticalShare = 0.6f;

}  // namespace

void CameraShakeFeedback::PlayFeedbacks() {
    Engine::Transform* camera = Target();
    if (!camera) return;
    if (shakeTween.IsActive()) shakeTween.Kill(true);  // back at rest before the new one
    restPosition = camera->localPosition();
    // The vec4 form keeps these small callbacks as they are; the float form
    // wraps each in another callback, which allocates on every shake.
    shakeTween = Engine::Tweens::To([] { return glm::vec4(0.0f); },
                                    [this, camera](const glm::vec4& value) { Apply(*camera, value.x); },
                                    glm::vec4(1.0f, 0.0f, 0.0f, 0.0f), Duration)
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(camera->gameObject())
                     .OnComplete([this, camera] { camera->SetLocalPosition(restPosition); });
}

void CameraShakeFeedback::OnDisable() { shakeTween.Kill(true); }

Engine::Transform* CameraShakeFeedback::Target() const {
    if (CameraTransform) return CameraTransform;
    Engine::Camera* main = Engine::Camera::main();
    return main ? &main->transform() : nullptr;
}

void CameraShakeFeedback::Apply(Engine::Transform& camera, float progress) const {
    const float decay = (1.0f - progress) * (1.0f - progress);
    const float phase = glm::two_pi<float>() * Frequency * Duration * progress;
    const glm::vec3 swing(std::sin(phase), kVerticalShare * std::sin(kVerticalRate * phase), 0.0f);
    camera.SetLocalPosition(restPosition + camera.localRotation() * (Amplitude * decay * swing));
}
