#pragma once
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

// The bottom panel of a level (behind the skill bar). Shown on
// GamePanelsOpen; hidden on LevelLoaded and as soon as the level is decided
// (the win sequence starts, or the level is lost).
class DownInfoPanel : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    // GamePanelsOpen.
    void DownInfoPanelOpen(Zu::Managers::Events::EventArgs* args);
    // WinGameAndRewardedStart and LevelFail.
    void DownInfoPanelClose(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
};
