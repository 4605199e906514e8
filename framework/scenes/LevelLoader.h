#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/rx/Subscription.h"
#include "framework/scenes/SceneReference.h"

namespace Zu::Managers {
class LevelManager;
}

namespace Zu::Managers::Scene {

// The component of "LevelLoaderScene". Its creation makes the level manager
// read the stored progress and load the next scene; it then runs the
// routines that load that scene and take the loader scene away again.
class LevelLoader : public Engine::Behaviour {
public:
    // Runs levelManager->Initialize(*this).
    void Awake() override;

    void LoadLevel(const Zu::Utility::SceneReference& levelScene, Engine::LoadSceneMode mode,
                   std::function<void()> callback);
    // Starts loading the scene and checks once per frame whether it has
    // loaded; then calls callback, if set. The check runs on the hub, not on
    // this component: the loader scene goes away one second after the load
    // began, and a load that is still running then must still be announced.
    // An unknown scene loads nothing (logged) and gives an ended routine.
    Engine::Subscription LoadLevelRoutine(const Zu::Utility::SceneReference& prefabLevelScene,
                                          Engine::LoadSceneMode mode, std::function<void()> callback);
    void UnloadLevel();
    // After 1 s of game time: starts unloading this loader's own scene
    // ("LevelLoaderScene") and raises LoadSceneFinish.
    Engine::Subscription UnloadLevelRoutine();

    Zu::Managers::LevelManager* levelManager = nullptr;  // authored
};

}  // namespace Zu::Managers::Scene
