#pragma once
#include "framework/core/IInitializable.h"

namespace Zu::Managers {

// Marks the game's menu manager, which the hub finds in the loaded scenes at
// start-up; the framework needs nothing else of it.
class IMenuManager : public IInitializable {};

}  // namespace Zu::Managers
