#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Zu::Managers {

namespace Events {
class EventArgs;
}

class ScriptableVariable;

// Refreshes a set of variables from the remote configuration now and at
// every level load.
class RemoteConfigGetter : public Engine::Behaviour {
public:
    void Initialize();
    void GetVariablesFromRemote();
    void OnLevelLoaded(Events::EventArgs* args);

    std::vector<ScriptableVariable*> variables;  // authored
};

}  // namespace Zu::Managers
