#pragma once
#include "framework/core/IInitializable.h"
#include "framework/core/MonoSingleton.h"

namespace Zu::Managers {

namespace Events {
class EventArgs;
}

// Where level analytics would be reported. It listens to the start, failure
// and completion of levels; the hooks do nothing in this game.
class SDKManager : public Zu::Utility::MonoSingleton<SDKManager>, public IInitializable {
public:
    // Registers the hooks once; a second run (on a new bus) registers nothing.
    void Initialize() override;

    void LogLevelStartEvent(Events::EventArgs* levelNumber);
    void LogLevelFailEvent(Events::EventArgs* levelNumber);
    void LogLevelCompleteEvent(Events::EventArgs* levelNumber);

private:
    bool isInitialized = false;
};

}  // namespace Zu::Managers
