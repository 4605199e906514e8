#pragma once
#include "engine/core/Component.h"

namespace Zu::Managers {

// Sits above a loaded scene's IInitializable components and initialises them
// when the game manager says the scene is ready.
class LevelInitializableCheck : public Engine::Behaviour {
public:
    // Calls Initialize on every IInitializable of this object and below, on
    // active objects only, in hierarchy order, each after the one before has
    // returned. The list is taken first, so the calls may change the tree.
    // Then plays one node explosion and one bomb explosion and takes one
    // rocket bullet, far from the camera, to warm them up.
    void LevelInitialized();

private:
    void PreWarmPooledEffects();
};

}  // namespace Zu::Managers
