#pragma once
#include "framework/core/IInitializable.h"
#include <glm/glm.hpp>

#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Image;
class Text;
}

class ZuButton;

// The top panel of a level: the moves left (punched on every change) above
// the task list. Hidden on LevelLoaded, shown on GamePanelsOpen. With
// warningMoves or fewer left the badge takes the warning colour, and every
// move then pulses it harder, with the warning sound; the win sequence's
// count-down of the moves warns of nothing.
class UpInfoPanel : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    // GamePanelsOpen.
    void UpPanelOpen(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    // An IntArgs: the moves left.
    void SetMoveInfo(Zu::Managers::Events::EventArgs* args);
    void WinGameAndRewardedStart(Zu::Managers::Events::EventArgs* args);

    bool Warning() const { return warning; }

    // Authored.
    Engine::UI::Text* MovesText = nullptr;
    ZuButton* MovesTextZuButton = nullptr;
    Engine::UI::Image* MovesBadge = nullptr;
    glm::vec4 badgeColor{1.0f};
    glm::vec4 warningColor{1.0f, 0.2f, 0.2f, 1.0f};
    int warningMoves = 5;
    float punch = 0.1f;         // fraction of the scale, on all three axes
    float warningPunch = 0.3f;  // the same while warning

private:
    void SetWarning(bool on);

    bool warning = false;
    bool warnings = true;  // off from the win on, back at the next level load
    int shownMoves = -1;
};
