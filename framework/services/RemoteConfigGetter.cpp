/*
 * Refreshes the listed variables once at set-up and again whenever the bus raises LevelLoaded. The
 * hub must already have its event bus when Initialize runs, because the handler is registered
 * there first.
 */
#include "framework/services/RemoteConfigGetter.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/services/ScriptableVariable.h"

namespace Zu::Managers {

void RemoteConfigGetter::Initialize() {
    MainManager::Instance()->EventManager()->Register(
        Events::EventTypes::LevelLoaded, Events::EventHandler(this, &RemoteConfigGetter::OnLevelLoaded), false);
    GetVariablesFromRemote();
}

void RemoteConfigGetter::GetVariablesFromRemote() {
    // Dispatches virtually, so each variable picks the lookup for its own type; entries must not
    // be null.
    for (ScriptableVariable* variable : variables) variable->GetFromRemote();
}

void RemoteConfigGetter::OnLevelLoaded(Events::EventArgs*) { GetVariablesFromRemote(); }

}  // namespace Zu::Managers
