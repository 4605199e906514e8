#pragma once
#include <map>

#include "engine/core/Component.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/IInitializable.h"

struct LevelData;

namespace Zu::Managers::Events {
class EventArgs;
}

// Keeps the running level's counters, the moves left and what each task
// still asks for, and decides the outcome: LevelFail when a move leaves no
// moves (raised inside that move's PlayerMove, before its candies move), and
// WinGameAndRewardedStart once, when an explosion brings the last task to 0.
// Learns of moves and explosions only from the bus and reports only on it.
class LevelWinLoseListener : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // Takes the level's move limit, announces it, registers for explosions
    // and moves (until the level ends) and builds the task counts.
    void Initialize() override;
    // One entry per task kind. A kind listed twice has its counts summed.
    void GetTaskInfos(const LevelData& levelData);
    void PlayerMove(Zu::Managers::Events::EventArgs* args);
    // Counts an exploded or merged object against its task; a count never
    // goes below 0, and a task already done (or none) raises nothing.
    void ExplosionNode(Zu::Managers::Events::EventArgs* args);
    // Raises the win once every task is done.
    void CheckWin();
    int GetMoveCount() const { return levelMoveCount; }

    // Remaining count of each task, by the kind it asks for.
    std::map<CandyObjectType, int> TaskInfos;

private:
    bool winGame = false;
    int levelMoveCount = 15;
};
