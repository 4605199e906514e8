#pragma once
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

class TaskUISystem;

// The goal card shown over the board for the first seconds of a level
// (from GameFirstGoalPanelOpen to GameFirstGoalPanelClose): the level's
// moves and every task with its picture and count, so the player knows what
// to do before the first tap. It takes the taps that land on it; a tap
// closes it early.
class FirstGoalInfo : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void GameFirstGoalPanelOpen(Zu::Managers::Events::EventArgs* args);
    void GameFirstGoalPanelClose(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    // The card's own button: raises GameFirstGoalPanelClose, which hides the
    // card and lets the level start open the HUD panels at once.
    void CloseEarly();

    // Authored. The card's own task list is rebuilt on every level load.
    Engine::UI::Text* MovesText = nullptr;
    TaskUISystem* tasks = nullptr;
};
