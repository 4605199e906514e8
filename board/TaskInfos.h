#pragma once
#include "framework/core/CandyObjectType.h"

// One task of a level: destroy or collect TargetCount objects of a kind.
struct TaskInfos {
    CandyObjectType TargetCandyObjectType = CandyObjectType::None;
    int TargetCount = 0;
};
