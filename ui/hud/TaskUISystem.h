#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/IInitializable.h"

namespace Engine {
class Transform;
}
namespace Zu::Managers::Events {
class EventArgs;
}

class TaskPartUIObject;

// The task list of the top panel. Each build puts exactly the current
// level's tasks under gridTransform, in task order, one entry each from the
// front of TaskUIObjects, and parks the other entries, inactive, under the
// system itself. Entries then follow UpdateTask (if UpdateTaskUIWithGame)
// and are rebuilt on every LevelLoaded (if ResetForRestart).
//
// TaskUIObjects must hold at least as many entries as a level has tasks,
// and the tasks of one level name distinct types.
class TaskUISystem : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void SetTaskObjects();
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    // An ExplosionNodeInfoArgs whose count is what the task still needs.
    void UpdateTask(Zu::Managers::Events::EventArgs* args);

    // Authored.
    std::vector<TaskPartUIObject*> TaskUIObjects;
    Engine::Transform* gridTransform = nullptr;
    bool UpdateTaskUIWithGame = true;
    bool ResetForRestart = true;

    // Filled by SetTaskObjects when UpdateTaskUIWithGame is set.
    std::map<CandyObjectType, TaskPartUIObject*> taskPartUIObject;

private:
    void ParkEntries();
};
