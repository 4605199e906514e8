#pragma once
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

class WinStars;

namespace Zu::Managers::Menu {

// Shown when a level is won: names the level and grants coins each time it
// appears, and lights the stars of the win. Its next button goes back to
// the main menu.
class WinPanel : public PanelManager {
public:
    static constexpr int kCoinReward = 30;

    static constexpr const char* kLevelKey = "panel.level";  // its one argument: the level's number

    // Makes the level text's room.
    void Initialize() override;
    void Appear(Events::EventArgs* eventArgs) override;
    void HandleNextLevel();

    Engine::UI::Text* levelText = nullptr;  // authored
    WinStars* stars = nullptr;              // authored; may be absent
};

}  // namespace Zu::Managers::Menu
