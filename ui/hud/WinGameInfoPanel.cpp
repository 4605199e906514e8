/*
 * Ties the banner to two bus events: one opens it and starts the timer that closes it, the other
 * closes it on a level load.
 */
#include "ui/hud/WinGameInfoPanel.h"

#include "engine/rx/Rx.h"
#include "engine/ui/UiParticleEmitter.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void WinGameInfoPanel::Initialize() {
    PanelManager::Initialize();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &WinGameInfoPanel::LevelLoaded), false);
    bus->Register(EventTypes::WinGameInfoPanelOpen, EventHandler(this, &WinGameInfoPanel::WinGameInfoPanelOpen),
                  false);
}

void WinGameInfoPanel::WinGameInfoPanelOpen(EventArgs* args) {
    Appear(nullptr);
    ParticeImage->Play();
    ZuButton->Punch();
    const float seconds = static_cast<const Zu::Managers::Events::FloatArgs&>(*args).value;
    // The seconds are read while the handler runs and the callback captures only this, so the
    // event record need not outlive the call.
    Engine::Rx::Timer(seconds, *this, [this] { Disappear(); });
}

void WinGameInfoPanel::LevelLoaded(EventArgs*) { Disappear(); }
