#pragma once
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

// The goal card shown over the board for the first seconds of a level
// (from GameFirstGoalPanelOpen to GameFirstGoalPanelClose).
class FirstGoalInfo : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void GameFirstGoalPanelOpen(Zu::Managers::Events::EventArgs* args);
    void GameFirstGoalPanelClose(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
};
