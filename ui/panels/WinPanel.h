#pragma once
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

namespace Zu::Managers::Menu {

// Shown when a level is won: names the level and grants coins each time it
// appears. Its next button goes back to the main menu.
class WinPanel : public PanelManager {
public:
    static constexpr int kCoinReward = 30;

    void Appear(Events::EventArgs* eventArgs) override;
    void HandleNextLevel();

    Engine::UI::Text* levelText = nullptr;  // authored
};

}  // namespace Zu::Managers::Menu
