#pragma once
#include <string>

namespace Zu::Managers {

// A named, authored value that can refresh itself from the remote
// configuration. The base has no value and nothing to refresh.
class ScriptableVariable {
public:
    virtual ~ScriptableVariable() = default;
    virtual void GetFromRemote() {}

    std::string name;
};

}  // namespace Zu::Managers
