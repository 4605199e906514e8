#pragma once
#include "framework/services/ScriptableVariable.h"

namespace Zu::Managers {

class FloatVariable : public ScriptableVariable {
public:
    // Asks the remote configuration under the name, with the value as default.
    void GetFromRemote() override;

    float value = 0.0f;
};

}  // namespace Zu::Managers
