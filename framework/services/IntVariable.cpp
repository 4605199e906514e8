/*
 * Refreshes an int under this class's own name, not the inherited one.
 */
#include "framework/services/IntVariable.h"

#include "framework/core/MainManager.h"

namespace Zu::Managers {

void IntVariable::GetFromRemote() { value = MainManager::Instance()->RemoteConfigManager()->GetIntConfig(name, value); }

}  // namespace Zu::Managers
