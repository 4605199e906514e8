/*
 * Moves a candy by making it a child of its node and then tweening its local position to zero, so
 * turns, falls and arrivals all end at the node's centre. SetCandy readies a pooled candy and
 * links it through SetNewNode; the movement calls follow. Fatal damage leads through
 * ExplosionCandy to the event, the effect and the shrink, while a merge raises the event and
 * shrinks without the effect. Both endings meet in ShrinkAndClose, which deactivates the object
 * when its tween completes.
 */
#include "board/BaseCandyObject.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/pool/PoolingManager.h"

namespace {

constexpr glm::vec3 kZero{0.0f};
constexpr glm::vec3 kOne{1.0f};
// Used until a fill manager says otherwise.
constexpr float kDefaultSpawnPositionForward = 50.0f;

float SpawnPositionForward() {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    return refs && refs->BoardFillManager ? refs->BoardFillManager->SpawnPositionForward
                                          : kDefaultSpawnPositionForward;
}

// New candies arrive from beyond the board's far edge (+z), but start no
// farther than that edge and level with the board, so they show only
// inside its frame and never over the HUD above it.
glm::vec3 ArrivalStart(const ::Node& target) {
    const glm::vec3 at = target.transform().position();
    float forward = SpawnPositionForward();
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    const Board* board = refs ? refs->Board : nullptr;
    if (board && !board->BoardNodes.empty() && !board->BoardNodes.front().empty()) {
        // The first and last rows are compared because the row order may run either way along z.
        const float first = board->BoardNodes.front().front()->transform().position().z;
        const float last = board->BoardNodes.back().front()->transform().position().z;
        // Half a node beyond the outermost row is the edge. With that row at z 10, a node distance
        // of 2 and the target at z 4, the candy starts min(50, 10 + 1 - 4) = 7 ahead of its node.
        forward = std::min(forward, std::max(first, last) + board->NodeDistance * 0.5f - at.z);
    }
    return at + glm::vec3(0.0f, 0.0f, forward);
}

}  // namespace

void BaseCandyObject::SetNewNode(::Node& newNode, bool ScaleReset, float ScaleDelay) {
    node = &newNode;
    newNode.SetCandyObject(this);
    transform().SetParent(&newNode.transform());
    if (ScaleReset) {
        ScaleTween.Kill();
        transform().SetLocalScale(kZero);
        ScaleTween = Engine::Tweens::Scale(transform(), kOne, 0.15f)
                         .SetEase(Engine::Ease::OutSine)
                         .SetDelay(ScaleDelay);
    } else {
        transform().SetLocalScale(kOne);
    }
    if (NodeChangeWithRotate) {
        RotateTween.Kill();
        // As long as the move of a button turn, so the candy finishes turning as it arrives.
        RotateTween = Engine::Tweens::LocalRotate(transform(), Engine::Transform::FromEuler(newNode.MeshEulerInfo),
                                                  0.35f);
    }
}

// The base class ignores the candy type. The tweens go first, so none left from the candy's
// previous use can act on the new placement.
void BaseCandyObject::SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType) {
    JumpTween.Kill();
    RotateTween.Kill();
    ScaleTween.Kill();
    PunchTween.Kill(true);
    CurrentHealth = DefaultHealth;
    closing = false;
    SetNewNode(targetNode, true, scaleDelay);
}

// Needs a node, so SetCandy or SetNewNode must have run before.
void BaseCandyObject::JumpToNode() {
    ::Node* target = node.Get();
    // The start is a world position, while the tween below ends at local zero, which is the node's
    // centre because the candy is its child. With the delay it lands after 0.65 s.
    transform().SetPosition(ArrivalStart(*target));
    if (NodeChangeWithRotate) transform().SetLocalEulerAngles(target->MeshEulerInfo);
    JumpTween = Engine::Tweens::LocalMove(transform(), kZero, 0.45f).SetDelay(0.2f).SetEase(AnimationCurve);
}

void BaseCandyObject::TeleportNode() { transform().SetLocalPosition(kZero); }

void BaseCandyObject::NodeChangeWithRotateButton(::Node& newNode) {
    SetNewNode(newNode, false, 0.0f);
    NodeChangeMoveWithRotateButton();
}

void BaseCandyObject::NodeChangeMoveWithRotateButton() {
    JumpTween.Kill();
    // The old node plays no part in the path: the move starts wherever the candy is now, even
    // halfway through an earlier one.
    JumpTween = Engine::Tweens::LocalMove(transform(), kZero, 0.35f).SetEase(Engine::Ease::OutSine);
    // Squeezes while it travels.
    PunchAnim(-0.45f, 0.35f, 6, 0.0f);
}

void BaseCandyObject::NodeChangeWithExplosion(::Node& newNode) {
    SetNewNode(newNode, false, 0.0f);
    NodeChangeMoveWithWithExplosion();
}

void BaseCandyObject::NodeChangeMoveWithWithExplosion() {
    JumpTween.Kill();
    // Lands 0.45 s after the call: 0.2 s of waiting, then 0.25 s of falling.
    JumpTween = Engine::Tweens::LocalMove(transform(), kZero, 0.25f).SetDelay(0.2f).SetEase(AnimationCurve);
}

void BaseCandyObject::PunchAnim(float punch, float time, int vib, float delay) {
    // Comes before the check for a target, so a running punch is ended even when no new one can
    // start.
    PunchTween.Kill(true);
    if (!PunchTransform) return;
    PunchTween = Engine::Tweens::PunchScale(*PunchTransform, glm::vec3(punch), time, vib, 1.0f).SetDelay(delay);
}

// With health 2, a first hit of 1 leaves 1, plays the effect and returns false; a second reaches 0
// and explodes. Damage beyond the remaining health counts the same as an exact hit.
bool BaseCandyObject::TakeDamage(int damage) {
    CurrentHealth -= damage;
    if (CurrentHealth <= 0) {
        ExplosionCandy();
        return true;
    }
    FxCheck();
    return false;
}

void BaseCandyObject::ExplosionCandy() {
    EventCheck();
    FxCheck();
    ShrinkAndClose(0.2f, 0.0f, Engine::Ease::OutSine);
}

void BaseCandyObject::FxCheck() {
    if (!FxEnable) return;
    Zu::Managers::PoolingManager* pool = Zu::Managers::MainManager::Instance()->PoolingManager();
    Engine::GameObject* effect =
        pool->GetParticleById(ExplosionPoolID, transform().position() + FxPositionAppend, glm::vec3(FxScale), nullptr);
    // The pool may hand out no effect, and the explosion then goes on without one.
    if (!effect || !FxColorChange) return;
    if (auto* particles = effect->GetComponentInChildren<Engine::ParticleSystem>()) particles->SetStartColor(FxColor);
}

void BaseCandyObject::MergeCandyAndClose(::Node& targetNode) {
    EventCheck();
    // Detached first, so the old node no longer carries the candy along and the move can run in
    // world space.
    transform().SetParent(nullptr);
    JumpTween.Kill();
    // The target's position is read once, here. The move takes 0.3 s and the shrink runs from 0.15
    // s to 0.3 s, so both end together.
    JumpTween = Engine::Tweens::Move(transform(), targetNode.transform().position(), 0.3f).SetEase(Engine::Ease::InSine);
    ShrinkAndClose(0.15f, 0.15f, Engine::Ease::InSine);
}

void BaseCandyObject::EventCheck() {
    if (ExplosionNodeEvent) Raise(ExplosionTargetEvents);
}

void BaseCandyObject::Raise(Zu::Managers::Events::EventTypes eventType) {
    // The record lives on the stack and is passed by address, so a listener must copy what it
    // wants to keep after the call.
    Zu::Managers::Events::ExplosionNodeInfoArgs args(CandyObjectType, node.Get(), SpecialTaskCandy, 1);
    Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(eventType, &args);
}

void BaseCandyObject::ShrinkAndClose(float duration, float delay, Engine::Ease ease) {
    // Set at once, not when the shrink ends, so callers can tell a vanishing candy from one in
    // play while it is still visible.
    closing = true;
    // A grow still under way would otherwise outlive the candy's return to
    // the pool and fight its next placement.
    ScaleTween.Kill();
    // Deactivation hangs on this tween completing: 0.2 s after an explosion, 0.3 s after a merge.
    ScaleTween = Engine::Tweens::Scale(transform(), kZero, duration)
                     .SetEase(ease)
                     .SetDelay(delay)
                     .OnComplete([this] { gameObject().SetActive(false); });
}
