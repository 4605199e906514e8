#include "skills/BoardSpecialCandyMoveController.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "skills/BaseSkill.h"
#include "skills/RocketSkill.h"

namespace {

// How long the board flow holds its chain for one special candy explosion.
constexpr float kExplosionHoldTime = 0.5f;

}  // namespace

void BoardSpecialCandyMoveController::ExplosionSpecialCandy(CandyObjectType candyObjectType, Node* targetNode) {
    Zu::Managers::Events::FloatArgs hold(kExplosionHoldTime);
    Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(
        Zu::Managers::Events::EventTypes::SpecialCandyExplosion, &hold);
    if (!targetNode) return;
    if (candyObjectType == CandyObjectType::RocketCandy && RocketSkill) RocketSkill->SkillUse(*targetNode, 1.0f);
    if (candyObjectType == CandyObjectType::BombCandy && BombSkill) BombSkill->SkillUse(*targetNode, 1.0f);
}

void BoardSpecialCandyMoveController::BombCandyExplosion(Node& targetNode) {
    if (BombSkill) BombSkill->SkillUse(targetNode, 1.0f);
}

void BoardSpecialCandyMoveController::RocketCandyExplosion(Node& targetNode) {
    if (RocketSkill) RocketSkill->SkillUse(targetNode, 1.0f);
}
