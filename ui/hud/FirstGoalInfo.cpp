/*
 * Shows the goal card with the level's move count and hides it again, on events from the bus.
 * CloseEarly does not hide the card itself: it raises the close event, and the handler registered
 * in Initialize does the hiding. A tap therefore takes the same path as a close raised from
 * elsewhere.
 */
#include "ui/hud/FirstGoalInfo.h"

#include <string>

#include "board/DataManager.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void FirstGoalInfo::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &FirstGoalInfo::LevelLoaded), false);
    bus->Register(EventTypes::GameFirstGoalPanelOpen, EventHandler(this, &FirstGoalInfo::GameFirstGoalPanelOpen),
                  false);
    bus->Register(EventTypes::GameFirstGoalPanelClose, EventHandler(this, &FirstGoalInfo::GameFirstGoalPanelClose),
                  false);
}

void FirstGoalInfo::GameFirstGoalPanelOpen(EventArgs*) {
    // The count is read at opening, so it belongs to the level loaded by then. A card without a
    // MovesText still opens.
    if (MovesText)
        MovesText->SetText(
            std::to_string(Zu::Managers::MainManager::Instance()->DataManager()->GetLevelData()->MoveCount));
    Appear(nullptr);
}

void FirstGoalInfo::GameFirstGoalPanelClose(EventArgs*) { Disappear(); }

void FirstGoalInfo::LevelLoaded(EventArgs*) { Disappear(); }

void FirstGoalInfo::CloseEarly() {
    Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::GameFirstGoalPanelClose);
}
