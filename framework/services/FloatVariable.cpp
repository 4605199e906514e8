/*
 * Refreshes a float in place; an answer that falls back leaves it unchanged.
 */
#include "framework/services/FloatVariable.h"

#include "framework/core/MainManager.h"

namespace Zu::Managers {

void FloatVariable::GetFromRemote() { value = MainManager::Instance()->RemoteConfigManager()->GetFloatConfig(name, value); }

}  // namespace Zu::Managers
