#pragma once
#include <memory>

#include "board/ISpecialCandyExplosion.h"
#include "engine/core/Component.h"

class BaseSkill;
class Node;
class RocketSkill;

// Carries out special candy explosions: announces each one, so the board
// flow holds its chain, and hands the candy's node to the bomb or the rocket
// skill. A level component, reached through GameClassesReferences.
class BoardSpecialCandyMoveController : public Engine::Behaviour, public ISpecialCandyExplosion {
public:
    // Raises SpecialCandyExplosion (a hold of 0.5 s, longer when the skill's
    // last hit lands later), then runs the skill of a bomb or a rocket with
    // multiplier 1; other kinds do nothing more.
    void ExplosionSpecialCandy(CandyObjectType candyObjectType, Node* targetNode) override;
    // Run a skill on a node with multiplier 1 and no announcement.
    void BombCandyExplosion(Node& targetNode);
    void RocketCandyExplosion(Node& targetNode);

    // Authored.
    void SetBombSkill(std::shared_ptr<BaseSkill> skill) { BombSkill = std::move(skill); }
    void SetRocketSkill(std::shared_ptr<::RocketSkill> skill) { RocketSkill = std::move(skill); }

private:
    BaseSkill* SkillOf(CandyObjectType candyObjectType) const;
    static float HoldTime(const BaseSkill* skill, const Node* targetNode);

    std::shared_ptr<BaseSkill> BombSkill;
    std::shared_ptr<::RocketSkill> RocketSkill;
};
