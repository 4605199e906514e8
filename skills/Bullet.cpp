#include "skills/Bullet.h"

#include <glm/gtc/quaternion.hpp>

#include "board/BoardFlowChecker.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kMinDirectionLength = 1e-5f;
// How far a node's centre may lie off the bullet's line, and how far ahead of
// its start it must lie, in world units.
constexpr float kLineTolerance = 0.01f;
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// The rotation that looks along direction (+z forward); none for a zero
// direction. Straight up or down takes +z as its up instead of world up.
glm::quat LookAlong(const glm::vec3& direction) {
    if (glm::length(direction) <= kMinDirectionLength) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const bool vertical = glm::length(glm::cross(direction, kWorldUp)) <= kMinDirectionLength;
    return glm::quatLookAtLH(direction, vertical ? glm::vec3(0.0f, 0.0f, 1.0f) : kWorldUp);
}

}  // namespace

void Bullet::ResetBullet() {
    triggerEnter.Dispose();
    MoveTween.Kill();
}

void Bullet::ShotBullet(const glm::vec3& startPosition, float speed, const glm::vec3& targetPosition,
                        float targetPositionMultiplier) {
    const glm::vec3 offset = targetPosition - startPosition;
    const glm::vec3 direction =
        glm::length(offset) <= kMinDirectionLength ? glm::vec3(0.0f) : glm::normalize(offset);
    transform().SetRotation(LookAlong(direction));
    transform().SetPosition(startPosition);
    origin = startPosition;
    heading = direction;
    TriggerOpen();
    const glm::vec3 end = transform().position() + glm::normalize(transform().forward()) * targetPositionMultiplier;
    MoveTween = Engine::Tweens::Move(transform(), end, speed)
                    .SetSpeedBased()
                    .SetUpdateInPhysics()
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this] { MoveCompleted(); });
}

void Bullet::TriggerOpen() {
    triggerEnter.Dispose();
    if (!trigger) return;
    const Engine::LayerMask mask = NodeLayerMask;
    triggerEnter = Engine::Rx::OnTriggerEnter(
        *trigger, *this, [mask](Engine::Collider& other) { return mask.Contains(other.gameObject().layer()); },
        [this](Engine::Collider& other) { Hit(other); });
}

void Bullet::MoveCompleted() {
    ResetBullet();
    gameObject().SetActive(false);
}

void Bullet::OnDisable() { MoveCompleted(); }

void Bullet::Hit(Engine::Collider& other) {
    Node* node = other.gameObject().GetComponent<Node>();
    if (!node || node->EmptyNode || !OnTheWay(node->transform().position())) return;
    node->NodeExplosion(1);
    // A bullet crosses the board far slower than the explosion holds it, so
    // most of its hits land after the hold's refill: fill what they empty
    // (the board ignores this while it is still held and fills at its end).
    if (node->EmptyNode) RequestRefill();
}

bool Bullet::OnTheWay(const glm::vec3& position) const {
    const glm::vec3 offset = position - origin;
    const float ahead = glm::dot(offset, heading);
    return ahead > kLineTolerance && glm::length(offset - ahead * heading) <= kLineTolerance;
}

void Bullet::RequestRefill() {
    GameClassesReferences* references = GameClassesReferences::Instance();
    if (references && references->BoardFlowChecker) references->BoardFlowChecker->CheckAndFillBoard();
}
