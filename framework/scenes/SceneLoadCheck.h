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
// restart leaves it, so the same level loads again.
class SceneLoadCheck : public Engine::Behaviour, public IInitializable {
public:
    // Registers PlayButtonClick and SetNextLoadSceneMainMenu, permanently.
    void Initialize() override;

    // Levels come next; raises LoadSceneStart(false).
    void PlayButtonClick(Events::EventArgs* args);
    void SetNextLoadSceneMainMenu(Events::EventArgs* args);
    // Raises LoadSceneStart(false); for a button to call.
    void LevelRestart();

    // Authored; normally the main menu, which the first load then shows.
    ::LoadSceneType NextLoadSceneType = ::LoadSceneType::MainMenuScene;
};

}  // namespace Zu::Managers
