/*
 * Supplies the defaults a skill can override, and plays a skill's effect from the pool.
 */
#include "skills/BaseSkill.h"

#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"

void BaseSkill::SkillUse(Node&, float) {}

float BaseSkill::LastHitTime(const Node&) const { return 0.0f; }

void BaseSkill::FxPlay(const glm::vec3& targetPosition, float appendMultiplier) {
    Zu::Managers::PoolingManager* pool = Zu::Managers::MainManager::Instance()->PoolingManager();
    // Without a pool the effect is skipped and the caller carries on.
    if (!pool) return;
    pool->GetParticleById(FxPoolID, targetPosition + FxPositionAppend, glm::vec3(FxScale * appendMultiplier), nullptr);
}
