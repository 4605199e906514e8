/*
 * Carries out a turn and animates the button. ChangeNode works in a fixed order: the move is
 * announced, the candies shift, and only then are the delayed explosion and the match countdown
 * started, so both follow the new arrangement. ActiveCheck and ChangeActive choose between open
 * and closed.
 */
#include "board/RotateButton.h"

#include "audio/AudioManager.h"
#include "board/BaseCandyObject.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Rx.h"
#include "engine/store/PlayerStore.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "rules/HapticControllerZu.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventTypes;

namespace {

// The two kinds that MatchSearch::Resolves keeps out of matches; a turn sets them off instead.
bool IsSpecialCandy(CandyObjectType type) {
    return type == CandyObjectType::BombCandy || type == CandyObjectType::RocketCandy;
}

void Raise(EventTypes eventType) { MainManager::Instance()->EventManager()->InvokeEvent(eventType); }

}  // namespace

void RotateButton::Awake() {
    // Stored levels 0 and 1 keep the sprite; from 2 on it is hidden.
    if (Engine::World::Current().store().GetInt("Level", 0) <= 1) return;
    if (auto* sprite = gameObject().GetComponentInChildren<Engine::SpriteRenderer>())
        sprite->gameObject().SetActive(false);
}

void RotateButton::ChangeNode() {
    if (!buttonActive || !AllNodesFilled()) return;
    Raise(EventTypes::PlayerMove);
    MoveCandies();
    PlayTurnFeedback();
    StartSpecialCandyTimer();
    Raise(EventTypes::StartCountDownToCheckMatch);
    RotateAnim();
}

bool RotateButton::AllNodesFilled() const {
    for (const Node* node : Nodes)
        if (node->EmptyNode || !node->GetCandyObject()) return false;
    return true;
}

void RotateButton::MoveCandies() {
    // Each node's candy is taken before the previous one lands on it.
    const std::size_t n = Nodes.size();
    // For nodes A to D holding a to d, k = 1 puts a on B and keeps b in hand, and so on until k =
    // 4 wraps around and puts d on A. Every node must hold a candy, since moving is used
    // unchecked.
    BaseCandyObject* moving = Nodes[0]->GetCandyObject();
    for (std::size_t k = 1; k <= n; ++k) {
        Node& next = *Nodes[k % n];
        BaseCandyObject* waiting = next.GetCandyObject();
        moving->NodeChangeWithRotateButton(next);
        moving = waiting;
    }
}

void RotateButton::PlayTurnFeedback() const {
    if (auto* audio = MainManager::Instance()->AudioManager()) audio->PlayAudio(clickTargetAudioID);
    Zu::Utility::HapticControllerZu::Instance()->Vibrate(hapticType);
}

void RotateButton::StartSpecialCandyTimer() {
    waitDisposable.Dispose();
    waitDisposable = Engine::Rx::Timer(kSpecialCandyExplosionDelay, *this, [this] { ExplodeSpecialCandies(); });
}

void RotateButton::ExplodeSpecialCandies() {
    // The nodes are read when the timer fires, so the candies on them at that moment count, not
    // those at the turn.
    for (Node* node : Nodes)
        if (IsSpecialCandy(node->GetCandyObjectType())) node->NodeExplosion(1);
}

void RotateButton::ActiveCheck() {
    for (const Node* node : Nodes) {
        const BaseCandyObject* candy = node->GetCandyObject();
        if (!node->EmptyNode && candy && candy->SpecialTaskCandy) {
            CloseButton();
            return;
        }
    }
    OpenButton();
}

void RotateButton::OpenButton() {
    // Repeated checks on an open button do not restart the animation.
    if (buttonActive) return;
    buttonActive = true;
    openCloseTween.Kill();
    if (allObjectParent)
        openCloseTween = Engine::Tweens::Scale(*allObjectParent, glm::vec3(1.0f), 0.25f).SetEase(Engine::Ease::OutBack);
    RotateAnim();
}

// Turns are refused at once, before the shrinking ends. A pending special candy explosion is not
// cancelled.
void RotateButton::CloseButton() {
    if (!buttonActive) return;
    buttonActive = false;
    openCloseTween.Kill();
    if (allObjectParent)
        openCloseTween =
            Engine::Tweens::Scale(*allObjectParent, glm::vec3(0.0f), 0.25f).SetEase(Engine::Ease::InElastic);
}

// Passing true is only a request: a special-task object still keeps the button closed.
void RotateButton::ChangeActive(bool active) {
    if (active)
        ActiveCheck();
    else
        CloseButton();
}

void RotateButton::Refuse() {
    // Shares animTween with RotateAnim, so a shake and a turn punch replace each other instead of
    // adding up.
    animTween.Kill(true);
    animTween = Engine::Tweens::PunchScale(transform(), glm::vec3(-0.3f, 0.0f, -0.3f), 0.3f, 8, 1.0f);
}

void RotateButton::RotateAnim() {
    animTween.Kill(true);
    animTween = Engine::Tweens::PunchScale(transform(), glm::vec3(0.2f), 0.35f, 6, 1.0f);
    rotateSpriteTween.Kill(true);
    if (rotateSpriteTransform)
        rotateSpriteTween =
            Engine::Tweens::PunchRotation(*rotateSpriteTransform, glm::vec3(0.0f, 90.0f, 0.0f), 1.0f, 6, 1.0f);
}
