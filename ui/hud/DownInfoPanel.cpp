/*
 * Drives the panel's visibility from four events on the bus. Initialize registers the handlers,
 * which ignore their arguments. Each one makes a single call, to Appear or to Disappear.
 */
#include "ui/hud/DownInfoPanel.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void DownInfoPanel::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &DownInfoPanel::LevelLoaded), false);
    bus->Register(EventTypes::GamePanelsOpen, EventHandler(this, &DownInfoPanel::DownInfoPanelOpen), false);
    // Win and loss share one handler, since either way the panel only has to go.
    bus->Register(EventTypes::WinGameAndRewardedStart, EventHandler(this, &DownInfoPanel::DownInfoPanelClose), false);
    bus->Register(EventTypes::LevelFail, EventHandler(this, &DownInfoPanel::DownInfoPanelClose), false);
}

void DownInfoPanel::DownInfoPanelOpen(EventArgs*) { Appear(nullptr); }

void DownInfoPanel::DownInfoPanelClose(EventArgs*) { Disappear(); }

// A freshly loaded level starts with the panel hidden, until GamePanelsOpen.
void DownInfoPanel::LevelLoaded(EventArgs*) { Disappear(); }
