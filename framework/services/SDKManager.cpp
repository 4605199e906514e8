/*
 * Subscribes three empty hooks to the level start, fail and success events, guarded by a flag so
 * that repeated set-up does not register them twice.
 */
#include "framework/services/SDKManager.h"

#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

namespace Zu::Managers {

using Events::EventHandler;
using Events::EventTypes;

void SDKManager::Initialize() {
    // Checked before the bus is fetched, so a repeated call does not touch the hub at all.
    if (isInitialized) return;
    Events::EventManager* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelStart, EventHandler(this, &SDKManager::LogLevelStartEvent), false);
    bus->Register(EventTypes::LevelFail, EventHandler(this, &SDKManager::LogLevelFailEvent), false);
    bus->Register(EventTypes::LevelSuccess, EventHandler(this, &SDKManager::LogLevelCompleteEvent), false);
    // Set only after all three registrations have gone through.
    isInitialized = true;
}

void SDKManager::LogLevelStartEvent(Events::EventArgs*) {}

void SDKManager::LogLevelFailEvent(Events::EventArgs*) {}

void SDKManager::LogLevelCompleteEvent(Events::EventArgs*) {}

}  // namespace Zu::Managers
