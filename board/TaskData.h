#pragma once
#include <map>
#include <vector>

#include "board/TaskSpriteData.h"
#include "framework/core/CandyObjectType.h"

// The task pictures, one asset for all levels. The two arrays are authored
// side by side (same length, each kind at most once); the dictionary is built
// from them.
class TaskData {
public:
    void Initialize();
    // Builds CandySprites anew from the two arrays.
    void SetDictionary();
    // Null for a kind without a picture.
    const TaskSpriteData* GetCandyTaskSpriteData(CandyObjectType candyObjectType) const;

    std::vector<CandyObjectType> TargetCandyObjects;
    std::vector<TaskSpriteData> TargetCandyObjectTaskSpriteData;
    std::map<CandyObjectType, TaskSpriteData> CandySprites;
};
