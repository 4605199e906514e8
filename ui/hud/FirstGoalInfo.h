#pragma once
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

// The goal card shown over the board for the first seconds of a level
// (from GameFirstGoalPanelOpen to GameFirstGoalPanelClose). It takes the
// taps that land on it; a tap closes it early.
class FirstGoalInfo : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void GameFirstGoalPanelOpen(Zu::Managers::Events::EventArgs* args);
    void GameFirstGoalPanelClose(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    // The card's own button: raises GameFirstGoalPanelClose, which hides the
    // card and lets the level start open the HUD panels at once.
    void CloseEarly();
};
