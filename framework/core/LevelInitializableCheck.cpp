#include "framework/core/LevelInitializableCheck.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers {

void LevelInitializableCheck::LevelInitialized() {
    const std::vector<IInitializable*> components = gameObject().GetComponentsInChildren<IInitializable>(false);
    for (IInitializable* component : components) component->Initialize();
    // The pooled effects are pre-warmed here once the object pool exists.
}

}  // namespace Zu::Managers
