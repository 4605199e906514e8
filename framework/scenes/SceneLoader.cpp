#include "framework/scenes/SceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"

namespace Zu::Utility {

void SceneLoader::Awake() {
    if (sceneNames.empty()) return;
    const int count = static_cast<int>(sceneNames.size());
    const int level = Engine::World::Current().store().GetInt("Level", 0);
    // Kept in range for a hand-edited negative level too.
    const int index = ((level % count) + count) % count;
    Engine::World::Current().scenes().LoadSceneAsync(sceneNames[index], Engine::LoadSceneMode::Single);
}

}  // namespace Zu::Utility
