/*
 * Starts the shared managers and gives the rest of the game access to them. Awake fixes the frame
 * settings and calls Initialize, which walks the manager slots in a set order and ends by
 * requesting the level loader scene. The event bus is created after the data and asset managers
 * have run, so on the first run those two find no bus inside their own Initialize.
 */
#include "framework/core/MainManager.h"

#include "engine/core/Query.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "engine/time/Time.h"
#include "framework/core/InputManager.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/SettingsManager.h"
#include "framework/services/AssetManager.h"
#include "framework/services/SDKManager.h"

namespace Zu::Managers {

// Defined here because the header only forward-declares EventManager, and unique_ptr needs the
// complete type to destroy it.
MainManager::MainManager() = default;
MainManager::~MainManager() = default;

void MainManager::Awake() {
    Engine::Time::SetTargetFrameRate(60);
    Engine::Time::SetVSyncCount(0);
    Initialize();
}

void MainManager::Initialize() {
    InitializeIfSet(dataManager);
    InitializeIfSet(assetManager);
    // From here on the bus exists; a second run replaces it with an empty one.
    eventManager = std::make_unique<Events::EventManager>();
    eventManager->Initialize();
    InitializeIfSet(currencyManager);
    menuManager = Engine::FindObjectOfType<IMenuManager>();
    InitializeIfSet(settingsManager);
    InitializeIfSet(menuManager);
    InitializeIfSet(sdkManager);
    InitializeIfSet(poolingManager);
    InitializeIfSet(audioManager);
    InitializeIfSet(gameManager);
    InitializeIfSet(inputManager);
    InitializeIfSet(sceneLoadCheck);
    Engine::World::Current().scenes().LoadSceneAsync("LevelLoaderScene", Engine::LoadSceneMode::Additive);
}

// The lambda keeps its own copy of the name, since the caller's string may be gone when the timer
// fires.
void MainManager::UnloadScene(const std::string& sceneName) {
    // Tied to the hub, as a routine running on it would be.
    Engine::Rx::Timer(1.0, *this,
                      [sceneName] { Engine::World::Current().scenes().UnloadSceneAsync(sceneName); });
}

void MainManager::InitializeIfSet(IInitializable* manager) {
    if (manager) manager->Initialize();
}

}  // namespace Zu::Managers
