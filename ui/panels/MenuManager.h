#pragma once
#include "engine/core/Component.h"
#include "framework/core/IMenuManager.h"

namespace Zu::Managers {

namespace Events {
class EventArgs;
}

namespace Menu {
class GamePanel;
class LoadingPanel;
class PanelManager;
}  // namespace Menu

// The menu canvas's manager: switches the five top-level panels in answer to
// the level and loading events. The hub finds it at start-up and initialises
// it once, after the bus, the currency table and the settings, which
// initialises the panels and then every IInitializable below it (the HUD,
// the skill bar, ...), so those register once, for the whole run.
//
// Only the first outcome of a level is shown: after a LevelFail or a
// LevelSuccess (each logged as "Fail" / "Success") the other is ignored
// until the next LevelStart. The outcome panel follows after the authored
// delay (EditorGameSettings), replacing the game panel.
class MenuManager : public Engine::Behaviour, public IMenuManager {
public:
    static constexpr double kPanelCleanUpDelay = 0.5;  // seconds of real time

    // Once; later calls return at once.
    void Initialize() override;

    void LevelLoaded(Events::EventArgs* args);
    void LevelStart(Events::EventArgs* args);
    void LevelFail(Events::EventArgs* args);
    void LevelSuccess(Events::EventArgs* args);
    void LevelFinish(Events::EventArgs* args);
    void LevelRestart(Events::EventArgs* args);
    // LoadSceneStart (a BoolArgs: the level was finished) and LoadSceneFinish.
    void LoadingStart(Events::EventArgs* args);
    void LoadingFinish(Events::EventArgs* args);
    // Hides the outcome panels after kPanelCleanUpDelay of real time.
    void PostLevelRestart();

    Menu::GamePanel* GamePanel() const { return gamePanel; }
    Menu::PanelManager* FailPanel() const { return failPanel; }
    Menu::PanelManager* SuccessPanel() const { return successPanel; }

    // Authored; a panel slot left empty (one not built yet) is skipped.
    Menu::GamePanel* gamePanel = nullptr;
    Menu::LoadingPanel* loadingPanel = nullptr;
    Menu::PanelManager* settingsPanel = nullptr;
    Menu::PanelManager* failPanel = nullptr;     // a FailPanel
    Menu::PanelManager* successPanel = nullptr;  // a WinPanel

private:
    void InitializePanels();
    void InitializeChildren();
    void RegisterHandlers();
    // Shows `panel` in place of the game panel after `delay`, once per level.
    void ShowOutcome(bool& outcome, float delay, Menu::PanelManager* panel);

    bool youWin = false;
    bool gameOver = false;
    bool isInitialized = false;
};

}  // namespace Zu::Managers
