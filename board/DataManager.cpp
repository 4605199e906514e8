/*
 * Picks the level data to play: a running replay names its level directly, otherwise the stored
 * progress is mapped through the stored level order.
 */
#include "board/DataManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/scenes/LevelList.h"
#include "framework/scenes/SceneLoadCheck.h"

void DataManager::Initialize() { TaskData->SetDictionary(); }

LevelData* DataManager::GetLevelData() const {
    const Zu::Managers::SceneLoadCheck* check = Zu::Managers::MainManager::Instance()->SceneLoadCheck();
    // A replay level past the end of LevelDatas falls through to the stored progress instead of
    // indexing beyond the list.
    if (check && check->Replaying() && check->ReplayLevel < static_cast<int>(LevelDatas.size()))
        return LevelDatas[static_cast<std::size_t>(check->ReplayLevel)].get();
    const Engine::PlayerStore& store = Engine::World::Current().store();
    // An unreadable list is rebuilt as the plain order by the level manager,
    // which is what an empty one picks here.
    static const Zu::Managers::Scene::LevelList kPlainOrder;
    const Zu::Managers::Scene::LevelList* stored = levelOrder.Read(store.ViewString("LevelList", "{}"));
    const Zu::Managers::Scene::LevelList& order = stored ? *stored : kPlainOrder;
    const int level = order.LevelFor(store.GetInt("Level", 0), static_cast<int>(LevelDatas.size()));
    // LevelDatas keeps ownership; callers get a plain pointer.
    return LevelDatas[static_cast<std::size_t>(level)].get();
}
