#pragma once
#include <string>

#include "framework/services/ScriptableVariable.h"

namespace Zu::Managers {

class IntVariable : public ScriptableVariable {
public:
    // Asks the remote configuration under the name, with the value as default.
    void GetFromRemote() override;

    // Its own name, next to the inherited one; the remote lookup uses this one.
    std::string name;
    int value = 0;
};

}  // namespace Zu::Managers
