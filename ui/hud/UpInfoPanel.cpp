#include "ui/hud/UpInfoPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void UpInfoPanel::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &UpInfoPanel::LevelLoaded), false);
    bus->Register(EventTypes::GamePanelsOpen, EventHandler(this, &UpInfoPanel::UpPanelOpen), false);
    bus->Register(EventTypes::SetMoveInfo, EventHandler(this, &UpInfoPanel::SetMoveInfo), false);
}

void UpInfoPanel::UpPanelOpen(EventArgs*) { Appear(nullptr); }

void UpInfoPanel::LevelLoaded(EventArgs*) { Disappear(); }

void UpInfoPanel::SetMoveInfo(EventArgs* args) {
    MovesText->SetText(std::to_string(static_cast<const Zu::Managers::Events::IntArgs&>(*args).value));
    MovesTextZuButton->Punch();
}
