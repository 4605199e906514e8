#include "skills/BoardSpecialCandyMoveController.h"

#include <algorithm>

#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "skills/BaseSkill.h"
#include "skills/RocketSkill.h"

namespace {

// How long the board flow holds its chain for one special candy explosion,
// at the least.
constexpr float kExplosionHoldTime = 0.5f;
// Timers fire between frames and hits are found in the physics step: a hit
// lands up to a frame and a step after its due time.
constexpr float kLastHitMargin = 0.05f;

}  // namespace

void BoardSpecialCandyMoveController::ExplosionSpecialCandy(CandyObjectType candyObjectType, Node* targetNode) {
    BaseSkill* skill = SkillOf(candyObjectType);
    Zu::Managers::Events::FloatArgs hold(HoldTime(skill, targetNode));
    Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(
        Zu::Managers::Events::EventTypes::SpecialCandyExplosion, &hold);
    if (skill && targetNode) skill->SkillUse(*targetNode, 1.0f);
}

BaseSkill* BoardSpecialCandyMoveController::SkillOf(CandyObjectType candyObjectType) const {
    if (candyObjectType == CandyObjectType::RocketCandy) return RocketSkill.get();
    if (candyObjectType == CandyObjectType::BombCandy) return BombSkill.get();
    return nullptr;
}

// Long enough for the skill's last hit to land, since the refill at the end
// of the hold must find every node it empties: on a large board a rocket's
// bullets are still on their way after the usual hold.
float BoardSpecialCandyMoveController::HoldTime(const BaseSkill* skill, const Node* targetNode) {
    if (!skill || !targetNode) return kExplosionHoldTime;
    return std::max(kExplosionHoldTime, skill->LastHitTime(*targetNode) + kLastHitMargin);
}

void BoardSpecialCandyMoveController::BombCandyExplosion(Node& targetNode) {
    if (BombSkill) BombSkill->SkillUse(targetNode, 1.0f);
}

void BoardSpecialCandyMoveController::RocketCandyExplosion(Node& targetNode) {
    if (RocketSkill) RocketSkill->SkillUse(targetNode, 1.0f);
}
