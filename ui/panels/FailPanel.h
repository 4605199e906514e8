#pragma once
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

namespace Zu::Managers::Menu {

// Shown when a level is lost: names the level and grants a consolation of
// coins each time it appears. Its restart button reloads the same level, its
// main menu button leaves for the main menu.
class FailPanel : public PanelManager {
public:
    static constexpr int kCoinReward = 50;

    static constexpr const char* kLevelKey = "panel.level";  // its one argument: the level's number

    // Makes the level text's room.
    void Initialize() override;
    void Appear(Events::EventArgs* eventArgs) override;
    void HandleRestartButton();
    void HandleMainMenuButton();

    Engine::UI::Text* levelText = nullptr;  // authored
};

}  // namespace Zu::Managers::Menu
