/*
 * Drives the game's scene flow frame by frame, from a first start through menu, level, restart and
 * win. A test first authors its levels and adjusts settings or the store, and only then boots, so
 * that the boot sees those values. It then raises events or lets frames pass, and compares the
 * loaded scenes, the announcements gathered in `heard`, and the log. Loads take effect on later
 * frames, so the number of frames run is part of what is checked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/Time.h"
#include "framework/events/EventManager.h"
#include "tests/framework/scenes/LevelFlow.h"

namespace {

using Strings = std::vector<std::string>;
using TwirlTests::LevelFlow;
using Zu::Managers::Events::EventTypes;

TEST_F(LevelFlow, FirstStartWithAnEmptyStoreCreatesTheListAndLoadsTheMainMenuOnLaterFrames) {
    Author(3);
    Boot();
    EXPECT_EQ(Loaded(), Strings{}) << "the hub's load of the loader scene waits for the next frame";

    // The first frame fulfils the hub's request for the loader scene, and the level list is
    // written in the same frame. The menu needs one more frame, because it is the loader that asks
    // for it.
    Frames(1);
    EXPECT_EQ(Loaded(), Strings{"LevelLoaderScene"});
    EXPECT_EQ(log.CountContaining("Create level List"), 1u);
    EXPECT_TRUE(log.HasLine("Create level List"));
    EXPECT_EQ(StoredList(), R"({"levels":[0,1,2]})");
    EXPECT_EQ(heard, Strings{}) << "nothing is announced before the menu has loaded";

    Frames(1);
    EXPECT_EQ(Loaded(), (Strings{"LevelLoaderScene", "MainMenu"}));
    EXPECT_EQ(heard, Strings{"LevelLoaded MainMenuScene"});
    EXPECT_TRUE(log.HasLine("init MainMenu"));
    EXPECT_EQ(hub->LastLoadedScene(), "Scenes/MainMenu.scene");
    EXPECT_EQ(world->scenes().GetActiveScene()->name(), "MainMenu");
}

TEST_F(LevelFlow, TheLoaderSceneGoesAwayOneSecondOfGameTimeAfterTheLoadBegan) {
    Author(3);
    Boot();
    Frames(2);
    // A scale of 0 stops game time while frames go on, so these three seconds must not count
    // towards the loader's one second.
    Engine::Time::SetTimeScale(0.0f);
    RunFor(3.0);
    EXPECT_EQ(Loaded(), (Strings{"LevelLoaderScene", "MainMenu"})) << "a time scale of 0 holds it";
    Engine::Time::SetTimeScale(1.0f);
    // The boot frames plus 0.9 s stay short of the one second, and another 0.2 s goes past it. The
    // gap on both sides keeps the result independent of the exact frame the unload falls on.
    RunFor(0.9);
    EXPECT_EQ(heard, Strings{"LevelLoaded MainMenuScene"});
    RunFor(0.2);
    EXPECT_EQ(heard, (Strings{"LevelLoaded MainMenuScene", "LoadSceneFinish"}));
    EXPECT_EQ(Loaded(), Strings{"MainMenu"});
}

TEST_F(LevelFlow, PlayLoadsTheFirstLevelInPlaceOfTheMenuAndInitialisesIt) {
    Author(3);
    BootAndSettle();
    // Drops what the menu's own load announced and logged, so the lists below hold just what
    // pressing play causes.
    heard.clear();
    log.Clear();

    // The click sets the kind of the next scene and announces the start within the same call. The
    // load goes on with LevelRestart, which the test raises itself.
    Raise(EventTypes::PlayButtonClick);
    EXPECT_EQ(check->NextLoadSceneType, LoadSceneType::LevelScene);
    EXPECT_EQ(heard, Strings{"LoadSceneStart false"});
    Raise(EventTypes::LevelRestart);  // the loading panel, once full
    Frames(2);
    EXPECT_EQ(Loaded(), (Strings{"LevelLoaderScene", "Level0"})) << "the menu went in the frame the level came";
    EXPECT_EQ(heard, (Strings{"LoadSceneStart false", "LevelLoaded LevelScene"}));
    // The scene pass runs before the scene's components are initialised.
    EXPECT_EQ(log.lines(), (Strings{"Initalized Level: Level0", "init Level0"}));
    EXPECT_EQ(hub->LastLoadedScene(), "Scenes/Levels/Level0.scene");
    EXPECT_EQ(world->scenes().GetActiveScene()->name(), "Level0");
    Settle();
    EXPECT_EQ(Only(), "Level0");
}

TEST_F(LevelFlow, TheManagerSceneLightingKeepsTheActiveScene) {
    for (const bool keep : {false, true}) {
        // A new run with its own store keeps the first pass from influencing the second.
        NewRun(std::make_unique<Engine::MemoryStore>());
        Author(3);
        levels.useManagerSceneLightingSettings = keep;
        // Makes the boot go straight to a level, so no menu or play button is involved.
        firstLoad = LoadSceneType::LevelScene;
        BootAndSettle();
        ASSERT_EQ(Only(), "Level0");
        // With the setting on, the level is loaded but the scene that was active before it, here
        // "Untitled", stays active.
        EXPECT_EQ(world->scenes().GetActiveScene()->name(), keep ? "Untitled" : "Level0") << "keep " << keep;
    }
}

TEST_F(LevelFlow, ARestartLoadsTheSameLevelAgain) {
    Author(3);
    // Index 2 is the last of the three authored levels. A value other than the default 0 shows
    // that the stored index picks the scene.
    Store().SetInt("Level", 2);
    BootAndSettle();
    PressPlay();
    ASSERT_EQ(Only(), "Level2");
    // Without this, the "init Level2" line of the first load would satisfy the check after the
    // restart.
    log.Clear();
    Restart();
    EXPECT_EQ(Only(), "Level2");
    EXPECT_TRUE(log.HasLine("init Level2")) << "a fresh copy of the scene";
    // A restart must leave the stored index alone; moving it on is the win's job.
    EXPECT_EQ(Store().GetInt("Level"), 2);
}

TEST_F(LevelFlow, AWinAdvancesTheLevelAndTheNextButtonLeadsToTheMainMenu) {
    Author(3);
    BootAndSettle();
    PressPlay();
    ASSERT_EQ(Only(), "Level0");
    WinAndGoOn();
    // The index goes from 0 to 1 at the win, before the menu is left, and the next press of play
    // loads the level with that index.
    EXPECT_EQ(Store().GetInt("Level"), 1);
    EXPECT_EQ(Only(), "MainMenu");
    PressPlay();
    EXPECT_EQ(Only(), "Level1");
}

TEST_F(LevelFlow, TheLoadIsAnnouncedEvenWhenTheLoaderSceneWentFirst) {
    Author(3);
    Boot();
    Frames(1);  // the loader asked for the menu
    // The loader scene is told to go while its request for the menu is still waiting, so the
    // announcement has to come without it.
    world->scenes().UnloadSceneAsync("LevelLoaderScene");
    Frames(1);  // the menu loads, then the loader scene goes, before any check
    EXPECT_EQ(Loaded(), Strings{"MainMenu"});
    EXPECT_EQ(heard, Strings{"LevelLoaded MainMenuScene"});
}

TEST_F(LevelFlow, OtherLevelTypesLoadNothingButTheLoaderStillLeaves) {
    const Engine::Template a{"A", {}}, b{"B", {}};
    struct Case {
        Zu::Managers::LevelTypes type;
        const char* list;
    };
    // The prefab case has two templates and so lists 0 and 1, although three scene levels were
    // authored. The None case lists nothing.
    for (const Case c : {Case{Zu::Managers::LevelTypes::Prefab, R"({"levels":[0,1]})"},
                         Case{Zu::Managers::LevelTypes::None, R"({"levels":[]})"}}) {
        NewRun(std::make_unique<Engine::MemoryStore>());
        heard.clear();
        Author(3);
        levels.levelType = c.type;
        levels.levelPrefabs = {&a, &b};
        BootAndSettle();
        EXPECT_EQ(Loaded(), Strings{});
        EXPECT_EQ(heard, Strings{"LoadSceneFinish"});
        EXPECT_EQ(StoredList(), c.list) << "prefab levels are counted";
    }
}

TEST_F(LevelFlow, AnUnknownScenePathLoadsNothingAndSaysSo) {
    Author(3);
    // Replaced after Author, which sets up the levels, and before the boot, which loads the menu.
    levels.MainMenuScene = Zu::Utility::SceneReference("Scenes/Missing.scene");
    BootAndSettle();
    EXPECT_TRUE(log.HasLine("Scene not found: Scenes/Missing.scene"));
    EXPECT_EQ(Loaded(), Strings{});
    // The finish is announced even though no scene came, so it does not mean that a load
    // succeeded.
    EXPECT_EQ(heard, Strings{"LoadSceneFinish"});
}

TEST_F(LevelFlow, WithATouchControlTheFirstHoldStartsTheLevelOnce) {
    struct Case {
        Zu::Managers::ControllerType control;
        Strings expected;
    };
    for (const Case& c : {Case{Zu::Managers::ControllerType::HoldDown, {"LevelStart 1"}},
                          Case{Zu::Managers::ControllerType::None, {}}}) {
        NewRun(std::make_unique<Engine::MemoryStore>());
        Author(3);
        settings.controllerType = c.control;
        Store().SetInt("Level", 1);
        firstLoad = LoadSceneType::LevelScene;
        BootAndSettle();
        heard.clear();
        Raise(EventTypes::OnHoldStart);
        // The repeated hold must add no second announcement. The 1 in "LevelStart 1" matches the
        // stored level, and with no controller type both holds are ignored.
        Raise(EventTypes::OnHoldStart);
        EXPECT_EQ(heard, c.expected);
    }
}

}  // namespace
