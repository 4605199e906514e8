#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "skills/BaseSkill.h"
#include "skills/BulletData.h"

// The rocket: four pooled bullets from the node along the board's axes
// (+x, -x, +z, -z), one after the other RocketDelay apart. Every node a
// bullet passes takes one point of damage. No effect is played and the
// multiplier is not used.
class RocketSkill : public BaseSkill {
public:
    void SkillUse(Node& targetNode, float appendMultiplier) override;
    // Shoots one bullet from startPosition towards targetPosition after waitTime.
    void UseRocket(const glm::vec3& startPosition, const glm::vec3& targetPosition, float waitTime);

    std::shared_ptr<BulletData> RocketBulletData = std::make_shared<BulletData>();
    float RocketDelay = 0.05f;
};
