/*
 * Lists the level's tasks by giving each one an entry from TaskUIObjects. SetTaskObjects runs from
 * Initialize and, with ResetForRestart, again on every LevelLoaded. With UpdateTaskUIWithGame it
 * also maps each candy type to its entry, and UpdateTask looks the entry up there.
 */
#include "ui/hud/TaskUISystem.h"

#include "board/DataManager.h"
#include "board/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "ui/hud/TaskPartUIObject.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void TaskUISystem::Initialize() {
    SetTaskObjects();
    Zu::Managers::Events::EventManager* bus = MainManager::Instance()->EventManager();
    if (UpdateTaskUIWithGame) bus->Register(EventTypes::UpdateTask, EventHandler(this, &TaskUISystem::UpdateTask), false);
    if (ResetForRestart) bus->Register(EventTypes::LevelLoaded, EventHandler(this, &TaskUISystem::LevelLoaded), false);
}

void TaskUISystem::SetTaskObjects() {
    if (UpdateTaskUIWithGame) taskPartUIObject.clear();
    // Parking every entry first covers a level with fewer tasks than the last: going from four
    // tasks to two leaves entries 2 and 3 hidden.
    ParkEntries();
    // A hub without level data (a menu shown on its own) has nothing to list.
    const ::DataManager* data = MainManager::Instance()->DataManager();
    if (!data) return;
    const std::vector<TaskInfos>& tasks = data->GetLevelData()->TaskInfos;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Task i takes entry i, so TaskUIObjects must hold at least as many entries as the level
        // has tasks.
        TaskPartUIObject* entry = TaskUIObjects[i];
        entry->SetTask(tasks[i].TargetCandyObjectType, tasks[i].TargetCount);
        entry->transform().SetParent(gridTransform, true);
        entry->gameObject().SetActive(true);
        if (UpdateTaskUIWithGame) taskPartUIObject[tasks[i].TargetCandyObjectType] = entry;
    }
}

void TaskUISystem::ParkEntries() {
    for (TaskPartUIObject* entry : TaskUIObjects) {
        entry->transform().SetParent(&transform(), true);
        entry->gameObject().SetActive(false);
    }
}

void TaskUISystem::LevelLoaded(Zu::Managers::Events::EventArgs*) { SetTaskObjects(); }

void TaskUISystem::UpdateTask(Zu::Managers::Events::EventArgs* args) {
    const auto& info = static_cast<const Zu::Managers::Events::ExplosionNodeInfoArgs&>(*args);
    const auto entry = taskPartUIObject.find(info.ExplosionCandyObjectType);
    // A type that is not one of the level's tasks is not in the map and is passed over.
    if (entry != taskPartUIObject.end()) entry->second->SetTargetCount(info.ExplosionCount);
}
