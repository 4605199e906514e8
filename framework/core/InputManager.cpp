/*
 * Sets up the authored touch control, then enables its input; controlSystem must be assigned
 * beforehand.
 */
#include "framework/core/InputManager.h"

#include "framework/core/InputControl.h"

namespace Zu::Managers {

void InputManager::Initialize() {
    controlSystem->Initialize();
    controlSystem->SetInput(true);
}

}  // namespace Zu::Managers
