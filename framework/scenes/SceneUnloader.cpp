/*
 * Tears down the loaded scenes and brings up the manager scene as a small state machine polled
 * once per frame. A step starts at most one unload or load, keeps its handle in waiting, and later
 * steps return early until it is done. The scan for scenes to unload resumes at position, so its
 * state lives in the members between frames.
 */
#include "framework/scenes/SceneUnloader.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"

namespace Zu::Managers::Scene {

void SceneUnloader::Awake() {
    routine = Engine::Rx::EveryUpdate(*this, [this] { Step(); });
}

void SceneUnloader::Step() {
    if (waiting && !waiting->isDone()) return;
    waiting.reset();
    // The flag is set just before the load starts, so reaching this line with it set means
    // ManagerScene has finished loading.
    if (loadingManagerScene) {
        Finish();
        return;
    }
    Engine::SceneManager& scenes = Engine::World::Current().scenes();
    // Walks until every scene has been seen: an unloaded scene's followers
    // move down, so the position only advances past a kept one.
    while (position < scenes.sceneCount()) {
        Engine::Scene& scene = scenes.GetSceneAt(position);
        if (scene.name() == "EmptyScene" || scene.name() == "ManagerScene") {
            managerScenePresent = managerScenePresent || scene.name() == "ManagerScene";
            ++position;
            continue;
        }
        // With scenes Menu, EmptyScene, ManagerScene, unloading index 0 brings EmptyScene to index
        // 0, so position stays put here.
        waiting = scenes.UnloadSceneAsync(scene);
        return;
    }
    if (managerScenePresent) {
        Finish();
        return;
    }
    loadingManagerScene = true;
    waiting = scenes.LoadSceneAsync("ManagerScene", Engine::LoadSceneMode::Additive);
}

void SceneUnloader::Finish() {
    // Ends the polling first, so the finishing work runs once.
    routine.Dispose();
    MainManager* hub = MainManager::Instance();
    if (!hub->EventManager()) hub->Initialize();
    Engine::World::Current().scenes().UnloadSceneAsync("EmptyScene");
}

}  // namespace Zu::Managers::Scene
