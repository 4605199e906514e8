#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/IInitializable.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventArgs.h"
#include "framework/events/EventTypes.h"
#include "framework/scenes/GameManager.h"
#include "framework/scenes/LevelManager.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace TwirlTests {

// Initialised by its scene's LevelInitializableCheck; logs "init <scene>".
class InitProbe : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    std::string scene;
};

// Notes the bus events of a scene change, with their records.
class FlowListener {
public:
    explicit FlowListener(std::vector<std::string>& log) : log(log) {}
    // Registers permanently on the hub's bus.
    void Listen();

    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    void LoadSceneFinish(Zu::Managers::Events::EventArgs* args);
    void LoadSceneStart(Zu::Managers::Events::EventArgs* args);
    void LevelStart(Zu::Managers::Events::EventArgs* args);

    std::vector<std::string>& log;
};

// A headless world with a hub holding the real game manager and scene-load
// check, a level manager asset, and fake scenes: the loader scene, a main
// menu "Scenes/MainMenu.scene" and level scenes "Scenes/Levels/Level<i>.scene"
// (rooted in an object "Level<i>"), each with a LevelInitializableCheck
// above an InitProbe.
class LevelFlow : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LevelFlow();
    ~LevelFlow() override;

    // The level manager's scenes: `count` levels, loops from loopStart.
    void Author(int count, int loopStart = 0, bool shuffle = false);
    // Registers the scenes and wakes the hub, which loads the loader scene.
    void Boot();
    // Boots, then lets the first load finish.
    void BootAndSettle();
    // A new world over `store` (the old one goes), as a new run of the game.
    void NewRun(std::unique_ptr<Engine::PlayerStore> store);

    void Frames(int count);
    void RunFor(double seconds);
    // Frames until no loader scene is left (at most 3 s).
    void Settle();

    // What the menus would do: play from the main menu, restart, or go on
    // from the win panel; then the loading panel's LevelRestart/LevelFinish.
    void PressPlay();
    void Restart();
    void WinAndGoOn();

    // Loaded scene names, load order, the manager scene ("Untitled") left out.
    std::vector<std::string> Loaded() const;
    // The one menu or level scene loaded, or a note that there is not one.
    std::string Only() const;
    std::string StoredList() const { return Store().GetString("LevelList"); }
    Engine::PlayerStore& Store() const { return world->store(); }
    void Raise(Zu::Managers::Events::EventTypes type, Zu::Managers::Events::EventArgs* args = nullptr);

    Engine::LogCapture log;  // before the world, whose teardown may log
    Engine::TempDir dataDir;  // for a store on disk; outlives the world
    std::unique_ptr<Engine::World> world;
    Zu::Managers::LevelManager levels;
    Zu::Managers::EditorGameSettings settings;
    ::LoadSceneType firstLoad = ::LoadSceneType::MainMenuScene;  // the check's authored value
    Zu::Managers::MainManager* hub = nullptr;
    Zu::Managers::GameManager* game = nullptr;
    Zu::Managers::SceneLoadCheck* check = nullptr;
    std::vector<std::string> heard;
    FlowListener listener{heard};
};

}  // namespace TwirlTests
