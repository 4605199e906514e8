/*
 * Remembers which kind of scene to load next and starts the load. Button handlers set the two
 * fields that the level manager reads when it picks a scene.
 */
#include "framework/scenes/SceneLoadCheck.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"

namespace Zu::Managers {

void SceneLoadCheck::Initialize() {
    Events::EventManager& bus = *MainManager::Instance()->EventManager();
    bus.Register(Events::EventTypes::PlayButtonClick, {this, &SceneLoadCheck::PlayButtonClick}, false);
    bus.Register(Events::EventTypes::SetNextLoadSceneMainMenu, {this, &SceneLoadCheck::SetNextLoadSceneMainMenu},
                 false);
}

void SceneLoadCheck::PlayButtonClick(Events::EventArgs*) {
    NextLoadSceneType = ::LoadSceneType::LevelScene;
    // Clears an earlier replay, so the stored progress decides the level again.
    ReplayLevel = -1;
    Events::EventRunner::LoadSceneStart(false);
}

void SceneLoadCheck::SetNextLoadSceneMainMenu(Events::EventArgs*) {
    NextLoadSceneType = ::LoadSceneType::MainMenuScene;
    ReplayLevel = -1;
}

void SceneLoadCheck::ReplayButtonClick(int levelIndex) {
    NextLoadSceneType = ::LoadSceneType::LevelScene;
    // Both fields are set before the load starts, since the load depends on them.
    ReplayLevel = levelIndex;
    Events::EventRunner::LoadSceneStart(false);
}

bool SceneLoadCheck::ReplayInProgress() {
    const SceneLoadCheck* check = MainManager::Instance()->SceneLoadCheck();
    return check && check->Replaying();
}

// Leaves both fields as they are, so restarting a replayed level loads that same level.
void SceneLoadCheck::LevelRestart() { Events::EventRunner::LoadSceneStart(false); }

}  // namespace Zu::Managers
