/*
 * Drives the complete level flow for tests: it registers scenes, boots the managers, raises the
 * events a player would cause and steps the world until loading settles. Author fills the level
 * list and has to come before Boot, which registers one scene for each entry. Boot also sets hub,
 * game and check; NewRun clears them with the old world, so Boot must run again before any event
 * is raised. Results are read from the listener's log, the engine log and the names of the loaded
 * scenes.
 */
#include "tests/framework/scenes/LevelFlow.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/scenes/LevelLoader.h"
#include "framework/scenes/LevelPrefab.h"

namespace TwirlTests {

using Zu::Managers::MainManager;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

// The scene name is set by BuildScene just after the component is added, so the line is right only
// when initialisation runs later than that.
void InitProbe::Initialize() { Engine::Log::Write("init " + scene); }

// Fetches the bus through the hub's static instance, so the hub must exist already; Boot therefore
// calls this last. The handlers are registered as permanent, because automatic ones would be swept
// away at the first level end.
void FlowListener::Listen() {
    auto& bus = *MainManager::Instance()->EventManager();
    bus.Register(EventTypes::LevelLoaded, EventHandler(this, &FlowListener::LevelLoaded), false);
    bus.Register(EventTypes::LoadSceneFinish, EventHandler(this, &FlowListener::LoadSceneFinish), false);
    bus.Register(EventTypes::LoadSceneStart, EventHandler(this, &FlowListener::LoadSceneStart), false);
    bus.Register(EventTypes::LevelStart, EventHandler(this, &FlowListener::LevelStart), false);
}

void FlowListener::LevelLoaded(EventArgs* args) {
    const auto* loaded = dynamic_cast<Zu::Managers::Events::LevelLoadedArgs*>(args);
    // The pointer cast gives null for a missing record as well as for one of another type, and
    // both are logged instead of dereferenced.
    if (!loaded) {
        log.push_back("LevelLoaded without its record");
        return;
    }
    log.push_back(fmt::format("LevelLoaded {}",
                              loaded->LoadSceneType == LoadSceneType::MainMenuScene ? "MainMenuScene" : "LevelScene"));
}

void FlowListener::LoadSceneFinish(EventArgs*) { log.push_back("LoadSceneFinish"); }

void FlowListener::LoadSceneStart(EventArgs* args) {
    const auto* start = dynamic_cast<Zu::Managers::Events::BoolArgs*>(args);
    // A missing record reads as false here, while LevelStart below logs a question mark for it.
    log.push_back(fmt::format("LoadSceneStart {}", start && start->value));
}

void FlowListener::LevelStart(EventArgs* args) {
    const auto* level = dynamic_cast<Zu::Managers::Events::IntArgs*>(args);
    log.push_back("LevelStart " + (level ? std::to_string(level->value) : std::string("?")));
}

namespace {

void BuildScene(const std::string& name, bool level) {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    if (level) root->AddComponent<Zu::Managers::Scene::LevelPrefab>();
    root->AddComponent<Zu::Managers::LevelInitializableCheck>();
    // Placed below the root because the check there initialises components on and under its own
    // object.
    Engine::GameObject::Create("Probe", &root->transform())->AddComponent<InitProbe>()->scene = name;
}

}  // namespace

LevelFlow::LevelFlow() : world(std::make_unique<Engine::World>()) {}

// Destroys the world first, while the level list, the settings and the listener that its objects
// point to still exist, whatever order the members are declared in.
LevelFlow::~LevelFlow() { world.reset(); }

void LevelFlow::Author(int count, int loopStart, bool shuffle) {
    levels.levelType = Zu::Managers::LevelTypes::Scene;
    levels.MainMenuScene = Zu::Utility::SceneReference("Scenes/MainMenu.scene");
    // Lets Author be called again with another set. With a count of 3 the paths run from
    // Level0.scene to Level2.scene.
    levels.scenes.clear();
    for (int i = 0; i < count; ++i)
        levels.scenes.emplace_back("Scenes/Levels/Level" + std::to_string(i) + ".scene");
    levels.SetLoopStartIndex(loopStart);
    levels.SetIsRandomAfterFinish(shuffle);
}

void LevelFlow::Boot() {
    Engine::SceneManager& scenes = world->scenes();
    scenes.RegisterScene("LevelLoaderScene", [this](Engine::Scene&) {
        Engine::GameObject::Create("LevelLoader")->AddComponent<Zu::Managers::Scene::LevelLoader>()->levelManager =
            &levels;
    });
    scenes.RegisterScene("Scenes/MainMenu.scene", [](Engine::Scene&) { BuildScene("MainMenu", false); });
    for (const auto& scene : levels.scenes) {
        // The builder runs when the scene is loaded, after this loop has moved on, so it captures
        // its own copy of the name.
        const std::string name = Zu::Managers::LevelManager::NameFromPath(scene.ScenePath());
        scenes.RegisterScene(scene.ScenePath(), [name](Engine::Scene&) { BuildScene(name, true); });
    }
    // The hub's references and the first load type are set inside this bracket, so they are in
    // place when EndConstruction closes it.
    world->BeginConstruction();
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    hub = managers->AddComponent<MainManager>();
    game = managers->AddComponent<Zu::Managers::GameManager>();
    check = managers->AddComponent<Zu::Managers::SceneLoadCheck>();
    // Read here once, so a test that wants another first scene has to set firstLoad before Boot.
    check->NextLoadSceneType = firstLoad;
    hub->editorGameSettings = &settings;
    hub->gameManager = game;
    hub->sceneLoadCheck = check;
    world->EndConstruction();
    listener.Listen();
}

void LevelFlow::BootAndSettle() {
    Boot();
    Settle();
}

void LevelFlow::NewRun(std::unique_ptr<Engine::PlayerStore> store) {
    // Reset explicitly, because assigning a new world directly would construct it while the old
    // one was still alive. The store passed in replaces the new world's own, which lets saved
    // values carry over from an earlier run.
    world.reset();
    world = std::make_unique<Engine::World>();
    world->SetStore(std::move(store));
    // These pointed at components of the destroyed world.
    hub = nullptr;
    game = nullptr;
    check = nullptr;
}

void LevelFlow::Frames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(kFrame);
}

void LevelFlow::RunFor(double seconds) { world->RunFor(seconds, kFrame); }

void LevelFlow::Settle() {
    // One frame runs unconditionally so that a load just requested can bring up the loader scene;
    // otherwise the loop could end before it began. Up to 180 more follow while that scene is
    // loaded. After that the method returns even if loading has not ended.
    Frames(1);
    for (int i = 0; i < 180 && world->scenes().GetSceneByName("LevelLoaderScene"); ++i) Frames(1);
}

void LevelFlow::PressPlay() {
    // Both events are raised back to back, with no frame between them, and loading is waited for
    // just once.
    Raise(EventTypes::PlayButtonClick);
    Raise(EventTypes::LevelRestart);
    Settle();
}

void LevelFlow::Restart() {
    Raise(EventTypes::LevelRestart);
    Settle();
}

void LevelFlow::WinAndGoOn() {
    Raise(EventTypes::LevelSuccess);
    // Raised ahead of LevelFinish, so the request for the main menu is already made when the level
    // ends.
    Raise(EventTypes::SetNextLoadSceneMainMenu);
    Raise(EventTypes::LevelFinish);
    Settle();
}

std::vector<std::string> LevelFlow::Loaded() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < world->scenes().sceneCount(); ++i) {
        const std::string& name = world->scenes().GetSceneAt(i).name();
        // Scenes with this name are left out, so they do not count in Only either.
        if (name != "Untitled") names.push_back(name);
    }
    return names;
}

std::string LevelFlow::Only() const {
    const std::vector<std::string> names = Loaded();
    // Returns a text such as (2 scenes loaded) in place of a name, so a failed comparison shows
    // the count.
    if (names.size() != 1) return fmt::format("({} scenes loaded)", names.size());
    return names.front();
}

void LevelFlow::Raise(EventTypes type, EventArgs* args) { hub->EventManager()->InvokeEvent(type, args); }

}  // namespace TwirlTests
