/*
 * Routes level and scene-load events to the panels. Initialize sets up the panels held here, then
 * the other IInitializable components found through its game object, and registers its own
 * handlers last. The first win or loss sets youWin or gameOver, and after a delay the game panel
 * gives way to the matching outcome panel. LevelStart clears both flags so that the next level can
 * have an outcome, while LevelFinish and LevelRestart start the timer that hides the outcome
 * panels.
 */
#include "ui/panels/MenuManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/Rx.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/timing/Delayer.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/PanelManager.h"

namespace Zu::Managers {

using Events::EventHandler;
using Events::EventTypes;

namespace {

void InitializeIfSet(Menu::PanelManager* panel) {
    if (panel) panel->Initialize();
}

void DisappearIfSet(Menu::PanelManager* panel) {
    if (panel) panel->Disappear();
}

}  // namespace

void MenuManager::Initialize() {
    // A repeated call must stop here, or it would set the panels up again and register the
    // handlers a second time.
    if (isInitialized) return;
    Zu::Utility::Delayer::Reserve();
    InitializePanels();
    InitializeChildren();
    RegisterHandlers();
    isInitialized = true;
}

// GamePanel, FailPanel and LoadingPanel are not IInitializable, so the sweep in InitializeChildren
// does not reach them and they are set up by name.
void MenuManager::InitializePanels() {
    InitializeIfSet(gamePanel);
    InitializeIfSet(settingsPanel);
    InitializeIfSet(failPanel);
    InitializeIfSet(successPanel);
    InitializeIfSet(loadingPanel);
}

void MenuManager::InitializeChildren() {
    // The manager is an IInitializable itself; it must not run again here.
    for (IInitializable* component : gameObject().GetComponentsInChildren<IInitializable>(true))
        if (component != this) component->Initialize();
}

void MenuManager::RegisterHandlers() {
    Events::EventManager* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelStart, EventHandler(this, &MenuManager::LevelStart), false);
    bus->Register(EventTypes::LevelSuccess, EventHandler(this, &MenuManager::LevelSuccess), false);
    bus->Register(EventTypes::LevelFail, EventHandler(this, &MenuManager::LevelFail), false);
    bus->Register(EventTypes::LevelRestart, EventHandler(this, &MenuManager::LevelRestart), false);
    bus->Register(EventTypes::LevelFinish, EventHandler(this, &MenuManager::LevelFinish), false);
    bus->Register(EventTypes::LoadSceneStart, EventHandler(this, &MenuManager::LoadingStart), false);
    bus->Register(EventTypes::LoadSceneFinish, EventHandler(this, &MenuManager::LoadingFinish), false);
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &MenuManager::LevelLoaded), false);
}

void MenuManager::LevelLoaded(Events::EventArgs* args) {
    switch (static_cast<const Events::LevelLoadedArgs&>(*args).LoadSceneType) {
        case ::LoadSceneType::LevelScene:
            gamePanel->Appear(nullptr);
            break;
        case ::LoadSceneType::MainMenuScene:
            gamePanel->Disappear();
            break;
    }
}

void MenuManager::LevelStart(Events::EventArgs*) {
    youWin = false;
    gameOver = false;
}

void MenuManager::LevelFail(Events::EventArgs*) {
    Engine::Log::Write("Fail");
    ShowOutcome(gameOver, MainManager::Instance()->EditorGameSettings()->failPanelAppearTime, failPanel);
}

void MenuManager::LevelSuccess(Events::EventArgs*) {
    Engine::Log::Write("Success");
    ShowOutcome(youWin, MainManager::Instance()->EditorGameSettings()->successPanelAppearTime, successPanel);
}

// The first outcome wins. The reference names youWin or gameOver, and setting it makes later calls
// return early until LevelStart: a success followed by a fail shows only successPanel.
void MenuManager::ShowOutcome(bool& outcome, float delay, Menu::PanelManager* panel) {
    if (youWin || gameOver) return;
    outcome = true;
    // The button goes at once, not after the delay, so settings cannot be opened from it while the
    // outcome panel is pending.
    gamePanel->settingsButton->SetActive(false);
    Zu::Utility::Delayer::Delay(delay, [this, panel] {
        gamePanel->Disappear();
        panel->Appear(nullptr);
    });
}

void MenuManager::LevelFinish(Events::EventArgs*) { PostLevelRestart(); }

void MenuManager::LevelRestart(Events::EventArgs*) { PostLevelRestart(); }

void MenuManager::PostLevelRestart() {
    // Unscaled time lets the clean-up run even if game time is slowed or stopped. Both panels are
    // told to hide because nothing here records which one is open.
    Engine::Rx::Timer(
        kPanelCleanUpDelay, *this,
        [this] {
            DisappearIfSet(failPanel);
            DisappearIfSet(successPanel);
        },
        Engine::TimeBase::Unscaled);
}

// The record is passed on, not nullptr as for the other panels, because LoadingPanel::Appear reads
// its BoolArgs value.
void MenuManager::LoadingStart(Events::EventArgs* args) { loadingPanel->Appear(args); }

void MenuManager::LoadingFinish(Events::EventArgs*) { loadingPanel->Disappear(); }

}  // namespace Zu::Managers
