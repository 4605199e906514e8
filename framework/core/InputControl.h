#pragma once
#include "engine/core/Component.h"

namespace Zu::Managers {

// Base of the touch controls; the base itself ignores both calls.
class InputControl : public Engine::Behaviour {
public:
    virtual void Initialize() {}
    virtual void SetInput(bool) {}
};

}  // namespace Zu::Managers
