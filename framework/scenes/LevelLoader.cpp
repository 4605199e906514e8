/*
 * Runs the two timed routines of a load: one polls an asynchronous scene load and then calls back,
 * the other removes the loader's own scene after a second. Awake hands this loader to the level
 * manager, which calls both routines. They run independently, so the second can end before the
 * first.
 */
#include "framework/scenes/LevelLoader.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/scenes/LevelManager.h"

namespace Zu::Managers::Scene {

void LevelLoader::Awake() {
    if (levelManager) levelManager->Initialize(*this);
}

void LevelLoader::LoadLevel(const Zu::Utility::SceneReference& levelScene, Engine::LoadSceneMode mode,
                            std::function<void()> callback) {
    LoadLevelRoutine(levelScene, mode, std::move(callback));
}

Engine::Subscription LevelLoader::LoadLevelRoutine(const Zu::Utility::SceneReference& prefabLevelScene,
                                                   Engine::LoadSceneMode mode, std::function<void()> callback) {
    auto operation = Engine::World::Current().scenes().LoadSceneAsync(prefabLevelScene.ScenePath(), mode);
    // The callback is dropped here, so the caller hears of the failure just through the log.
    if (!operation) {
        Engine::Log::Write("Scene not found: " + prefabLevelScene.ScenePath());
        return {};
    }
    // Shared, because the lambda must end a subscription that exists only after EveryUpdate
    // returns.
    auto routine = std::make_shared<Engine::Subscription>();
    *routine = Engine::Rx::EveryUpdate(*MainManager::Instance(), [operation, callback = std::move(callback), routine] {
        if (!operation->isDone()) return;
        // Ended before the callback, so that later frames do not call it again.
        routine->Dispose();
        if (callback) callback();
    });
    return *routine;
}

void LevelLoader::UnloadLevel() { UnloadLevelRoutine(); }

Engine::Subscription LevelLoader::UnloadLevelRoutine() {
    return Engine::Rx::Timer(1.0, *this, [this] {
        // Its own scene: another loader scene of a later load may be loaded
        // beside it, and must stay until its own second is over.
        if (Engine::Scene* own = gameObject().scene()) Engine::World::Current().scenes().UnloadSceneAsync(*own);
        // Raised as soon as the unload has been started, without waiting for it or for the level's
        // load.
        Zu::Managers::Events::EventRunner::LoadSceneFinish();
    });
}

}  // namespace Zu::Managers::Scene
