#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "skills/BaseSkill.h"
#include "skills/BulletData.h"

// The rocket: four pooled bullets from the node along the board's axes
// (+x, -x, +z, -z), one after the other RocketDelay apart. Every node a
// bullet passes takes one point of damage; the rocket's own node is spared.
// No effect is played and the multiplier is not used.
class RocketSkill : public BaseSkill {
public:
    void SkillUse(Node& targetNode, float appendMultiplier) override;
    // Shoots one bullet from startPosition towards targetPosition after
    // waitTime, at the bullet data's speed and distance times the board's
    // node distance.
    void UseRocket(const glm::vec3& startPosition, const glm::vec3& targetPosition, float waitTime);
    // The last bullet's arrival at the last node on its line.
    float LastHitTime(const Node& targetNode) const override;

    std::shared_ptr<BulletData> RocketBulletData = std::make_shared<BulletData>();
    float RocketDelay = 0.05f;
};
