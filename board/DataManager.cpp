#include "board/DataManager.h"

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"

void DataManager::Initialize() { TaskData->SetDictionary(); }

LevelData* DataManager::GetLevelData() const {
    const int count = static_cast<int>(LevelDatas.size());
    const int level = Engine::World::Current().store().GetInt("Level", 0);
    return LevelDatas[((level % count) + count) % count].get();
}
