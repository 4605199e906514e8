#pragma once
#include <cstddef>

#include "engine/physics/LayerMask.h"
#include "skills/BaseSkill.h"

// The bomb: an effect at the node, then, after a short wait, one point of
// damage to every node whose centre lies within the blast radius of its own,
// measured in node distances so a blast covers the same neighbours at every
// spacing. Its own node is spared: the bomb has left it, and a candy placed
// there since (a skill) was not in the blast. Damage goes through
// Node::NodeExplosion, so special candies in the blast chain on.
class BombSkill : public BaseSkill {
public:
    // Room for blasts that reach every node of a board of `nodes` nodes (one
    // collider each), so that no blast on it allocates; made at a level's
    // load, in the thread of its World.
    static void ReserveBlasts(std::size_t nodes);

    void SkillUse(Node& targetNode, float appendMultiplier) override;
    void Explosion(Node& targetNode, float appendMultiplier);
    float LastHitTime(const Node& targetNode) const override;

    Engine::LayerMask NodeLayerMask;
    // In node distances, times the multiplier.
    float DefaultRadius = 5.0f;
    // Added to the caller's multiplier, for the effect's scale and the radius.
    float BaseMultiplier = 2.0f;
    float ExplosionWaitTime = 0.075f;
};
