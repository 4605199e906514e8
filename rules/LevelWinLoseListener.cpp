/*
 * Counts moves and task targets down from bus events and raises the level's outcome. Initialize
 * fills both from the level data; PlayerMove then lowers levelMoveCount, while ExplosionNode
 * lowers one entry of TaskInfos and has CheckWin test them all when that entry reaches 0.
 */
#include "rules/LevelWinLoseListener.h"

#include <algorithm>

#include "board/GameClassesReferences.h"
#include "board/LevelData.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/events/IntArgs.h"

namespace {

using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::ExplosionNodeInfoArgs;
using Zu::Managers::Events::IntArgs;

EventManager& Bus() { return *Zu::Managers::MainManager::Instance()->EventManager(); }

void RaiseMoveInfo(int movesLeft) {
    // The args live only for this call, so a listener has to copy the number to keep it.
    IntArgs args(movesLeft);
    Bus().InvokeEvent(EventTypes::SetMoveInfo, &args);
}

}  // namespace

void LevelWinLoseListener::Initialize() {
    // The scene's own level: its board is what the moves and tasks must fit.
    const LevelData& levelData = *GameClassesReferences::Instance()->LevelData;
    levelMoveCount = levelData.MoveCount;
    RaiseMoveInfo(levelMoveCount);
    Bus().Register(EventTypes::ExplosionNode, {this, &LevelWinLoseListener::ExplosionNode}, true);
    Bus().Register(EventTypes::PlayerMove, {this, &LevelWinLoseListener::PlayerMove}, true);
    GetTaskInfos(levelData);
}

void LevelWinLoseListener::GetTaskInfos(const LevelData& levelData) {
    TaskInfos.clear();
    // Indexing creates a new kind at 0 before adding, so entries of 10 and 5 for one kind give 15.
    for (const ::TaskInfos& task : levelData.TaskInfos) TaskInfos[task.TargetCandyObjectType] += task.TargetCount;
}

void LevelWinLoseListener::PlayerMove(Zu::Managers::Events::EventArgs*) {
    --levelMoveCount;
    // Going from 2 moves to 1 only reports the 1; going from 1 to 0 falls through to the failure.
    if (levelMoveCount > 0) {
        RaiseMoveInfo(levelMoveCount);
        return;
    }
    RaiseMoveInfo(0);
    Bus().InvokeEvent(EventTypes::LevelFail);
}

void LevelWinLoseListener::ExplosionNode(Zu::Managers::Events::EventArgs* args) {
    if (winGame) return;
    // Null args, or args of another type, give null here and are ignored.
    const auto* info = dynamic_cast<const ExplosionNodeInfoArgs*>(args);
    if (!info) return;
    const CandyObjectType type = info->ExplosionCandyObjectType;
    // Unlike indexing, find adds no entry for a kind that has no task.
    const auto task = TaskInfos.find(type);
    if (task == TaskInfos.end() || task->second < 1) return;
    task->second -= info->ExplosionCount;
    // With 2 left, an explosion of 3 gives -1, which is raised to 0.
    if (task->second <= 0) {
        task->second = 0;
        CheckWin();
    }
    // Sent after CheckWin, so for the last task the win event goes out before this update. The
    // last argument is what remains, not what exploded.
    ExplosionNodeInfoArgs update(type, info->ExplosionNode, info->SpecialTaskCandy, task->second);
    Bus().InvokeEvent(EventTypes::UpdateTask, &update);
}

void LevelWinLoseListener::CheckWin() {
    if (winGame) return;
    const auto done =
        std::count_if(TaskInfos.begin(), TaskInfos.end(), [](const auto& task) { return task.second < 1; });
    // An empty map would pass this test, but ExplosionNode gets here only after finding a task.
    if (static_cast<std::size_t>(done) != TaskInfos.size()) return;
    // Set before the event, so an explosion raised by one of its listeners cannot win a second
    // time.
    winGame = true;
    Bus().InvokeEvent(EventTypes::WinGameAndRewardedStart);
}
