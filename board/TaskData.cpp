/*
 * Joins two parallel arrays into a map for lookup by candy kind.
 */
#include "board/TaskData.h"

void TaskData::Initialize() { SetDictionary(); }

void TaskData::SetDictionary() {
    CandySprites.clear();
    // The sprite array must be at least as long as the kinds array.
    for (std::size_t i = 0; i < TargetCandyObjects.size(); ++i)
        CandySprites.emplace(TargetCandyObjects[i], TargetCandyObjectTaskSpriteData[i]);
}

const TaskSpriteData* TaskData::GetCandyTaskSpriteData(CandyObjectType candyObjectType) const {
    const auto found = CandySprites.find(candyObjectType);
    return found == CandySprites.end() ? nullptr : &found->second;
}
