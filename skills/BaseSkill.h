#pragma once
#include <glm/glm.hpp>

#include "framework/core/PoolID.h"

class Node;

// A skill asset: what a special candy does to the board when it explodes.
// Shared and read-only; the pending work a skill starts lives in timers.
class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    // The base does nothing.
    virtual void SkillUse(Node& targetNode, float appendMultiplier);
    // Seconds from SkillUse on targetNode until its last damage has landed;
    // the board holds its chain at least that long. The base deals none.
    virtual float LastHitTime(const Node& targetNode) const;
    // Places and plays the pooled effect FxPoolID at targetPosition +
    // FxPositionAppend, scaled FxScale x appendMultiplier.
    virtual void FxPlay(const glm::vec3& targetPosition, float appendMultiplier);

    PoolID FxPoolID = PoolID::NodeExplosionFx;
    glm::vec3 FxPositionAppend{0.0f};
    float FxScale = 1.0f;
};
