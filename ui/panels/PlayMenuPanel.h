#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Engine::UI {
class Text;
}

namespace Zu::Managers::Menu {

class PlayMenuLevelInfoPanel;

// The main menu's level button: shows the one-based number of the stored
// level followed by ".LEVEL" and opens the level card when pressed.
class PlayMenuPanel : public Engine::Behaviour, public IInitializable {
public:
    void Initialize() override;
    void LevelButtonClick();

    // Authored.
    Engine::UI::Text* LevelButtonText = nullptr;
    Menu::PlayMenuLevelInfoPanel* PlayMenuLevelInfoPanel = nullptr;
};

}  // namespace Zu::Managers::Menu
