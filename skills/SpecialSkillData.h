#pragma once
#include <string>

#include "framework/core/PoolID.h"

// One entry of the skill bar as the content describes it: what the skill
// places, the key its charge is kept under, from which level it is offered
// and what a charge costs (coins, currency 0).
struct SpecialSkillData {
    PoolID TargetSpecialCandyPoolID = PoolID::BombCandy;
    std::string Name = "BombSkill";
    int LockLevel = 1;  // 1-based level number
    int Price = 100;
};
