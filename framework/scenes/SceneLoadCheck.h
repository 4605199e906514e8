#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"
#include "framework/core/LoadSceneType.h"

namespace Zu::Managers::Events {
class EventArgs;
}

namespace Zu::Managers {

// Remembers whether the main menu or a level comes with the next load. Play
// switches to levels; the win panel's "next" back to the main menu; a
// restart leaves it, so the same level loads again. A won level chosen on
// the level map is a replay: that level loads instead of the stored one,
// until the main menu comes next again, and its win moves neither "Level"
// nor the level order and pays no coins.
class SceneLoadCheck : public Engine::Behaviour, public IInitializable {
public:
    // Registers PlayButtonClick and SetNextLoadSceneMainMenu, permanently.
    void Initialize() override;

    // Levels come next; raises LoadSceneStart(false).
    void PlayButtonClick(Events::EventArgs* args);
    void SetNextLoadSceneMainMenu(Events::EventArgs* args);
    // Raises LoadSceneStart(false); for a button to call.
    void LevelRestart();
    // Levels come next, starting with the level of the scene list at
    // levelIndex, as a replay; raises LoadSceneStart(false).
    void ReplayButtonClick(int levelIndex);
    bool Replaying() const { return ReplayLevel >= 0 && NextLoadSceneType == ::LoadSceneType::LevelScene; }
    // The hub's check is replaying (false without one).
    static bool ReplayInProgress();

    // Authored; normally the main menu, which the first load then shows.
    ::LoadSceneType NextLoadSceneType = ::LoadSceneType::MainMenuScene;
    // The scene index of the level being replayed, or -1.
    int ReplayLevel = -1;
};

}  // namespace Zu::Managers
