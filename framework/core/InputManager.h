#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers {

class InputControl;

// Holds the game's touch control and switches it on at start-up.
class InputManager : public Engine::Behaviour, public IInitializable {
public:
    void Initialize() override;

    InputControl* controlSystem = nullptr;  // authored
};

}  // namespace Zu::Managers
