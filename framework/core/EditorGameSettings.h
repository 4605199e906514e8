#pragma once
#include "framework/core/ControllerType.h"

namespace Zu::Managers {

// Authored game-wide settings: the touch control and the outcome panel delays.
struct EditorGameSettings {
    ControllerType controllerType = ControllerType::None;
    bool startFromGameScene = false;
    bool ActivateDebugger = false;
    float failPanelAppearTime = 0.0f;     // seconds
    float successPanelAppearTime = 0.0f;  // seconds
};

}  // namespace Zu::Managers
