#pragma once
#include "engine/physics/LayerMask.h"
#include "skills/BaseSkill.h"

// The bomb: an effect at the node, then, after a short wait, one point of
// damage to every node collider within a sphere around it. Damage goes
// through Node::NodeExplosion, so special candies in the blast chain on.
class BombSkill : public BaseSkill {
public:
    void SkillUse(Node& targetNode, float appendMultiplier) override;
    void Explosion(Node& targetNode, float appendMultiplier);

    Engine::LayerMask NodeLayerMask;
    float DefaultRadius = 5.0f;
    // Added to the caller's multiplier, for the effect's scale and the radius.
    float BaseMultiplier = 2.0f;
    float ExplosionWaitTime = 0.075f;
};
