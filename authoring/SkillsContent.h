#pragma once
#include <memory>
#include <vector>

#include "skills/BombSkill.h"
#include "skills/RocketSkill.h"
#include "skills/SpecialSkillData.h"

// The skill assets of the run: the bomb and rocket skills the level's
// special candy controller uses (the rocket's bullet data inside it) and
// the skill bar's entries.
struct SkillsContent {
    std::shared_ptr<BombSkill> bombSkill = std::make_shared<BombSkill>();
    std::shared_ptr<RocketSkill> rocketSkill = std::make_shared<RocketSkill>();
    std::vector<SpecialSkillData> specialSkills;
};
