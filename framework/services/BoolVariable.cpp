/*
 * Refreshes a bool in place, each answer becoming the default for the next refresh.
 */
#include "framework/services/BoolVariable.h"

#include "framework/core/MainManager.h"

namespace Zu::Managers {

void BoolVariable::GetFromRemote() { value = MainManager::Instance()->RemoteConfigManager()->GetBoolConfig(name, value); }

}  // namespace Zu::Managers
