#pragma once
#include "framework/services/ScriptableVariable.h"

namespace Zu::Managers {

class BoolVariable : public ScriptableVariable {
public:
    // Asks the remote configuration under the name, with the value as default.
    void GetFromRemote() override;

    bool value = false;
};

}  // namespace Zu::Managers
