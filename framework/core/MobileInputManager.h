#pragma once
#include "engine/core/Component.h"

namespace Zu::Managers {

// Placeholder component without members.
class MobileInputManager : public Engine::Behaviour {};

}  // namespace Zu::Managers
