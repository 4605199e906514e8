#include "framework/scenes/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Query.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/core/SaturatingInt.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/StoreTransaction.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "framework/core/ListExtension.h"
#include "framework/core/MainManager.h"
#include "framework/core/ZuMonoBehaviour.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/events/LevelLoadedArgs.h"

namespace Zu::Managers {

namespace {

Events::EventManager& Bus() { return *MainManager::Instance()->EventManager(); }

// A level's number and comma in the stored order, with room to spare.
constexpr std::size_t kJsonRoomPerLevel = 12;

}  // namespace

void GameManager::Initialize() {
    Bus().Register(Events::EventTypes::LevelRestart, {this, &GameManager::LoadLevel}, false);
    Bus().Register(Events::EventTypes::LevelFinish, {this, &GameManager::LoadLevel}, false);
    Bus().Register(Events::EventTypes::LevelSuccess, {this, &GameManager::LevelSuccess}, false);
    Bus().Register(Events::EventTypes::LevelLoaded, {this, &GameManager::LevelLoaded}, false);
}

void GameManager::LoadLevel(Events::EventArgs*) {
    Engine::World::Current().scenes().LoadSceneAsync("LevelLoaderScene", Engine::LoadSceneMode::Additive);
}

void GameManager::LevelLoaded(Events::EventArgs* args) {
    winStored = false;
    MainManager* hub = MainManager::Instance();
    if (const auto* loaded = dynamic_cast<const Events::LevelLoadedArgs*>(args)) {
        if (!loaded->useManagerSceneLightSettings) {
            Engine::SceneManager& scenes = Engine::World::Current().scenes();
            Engine::Scene* scene = scenes.GetSceneByPath(hub->LastLoadedScene());
            if (!scene) scene = scenes.GetSceneByName(hub->LastLoadedScene());
            if (scene) scenes.SetActiveScene(*scene);
        }
        tutorialLevelCount = loaded->tutorialLevelCount;
        totalLevelCount = loaded->totalLevelCount;
        shuffle = loaded->shuffle;
        renewed.levels.reserve(static_cast<std::size_t>(std::max(totalLevelCount, 0)));
        renewedText.reserve(kJsonRoomPerLevel * renewed.levels.capacity() + kJsonRoomPerLevel);
    }
    // A win looks the stored order up: read it here, in the scene change, so
    // that the win finds it read (the win at a pass's end stores a new one,
    // which the next load reads).
    levelOrder.Read(Engine::World::Current().store().ViewString("LevelList"));
    Game::ZuMonoBehaviour::Initialize();
    const Zu::Managers::EditorGameSettings* settings = hub->EditorGameSettings();
    if (settings && settings->controllerType != ControllerType::None)
        Bus().Register(Events::EventTypes::OnHoldStart, {this, &GameManager::StartGame}, false);
    // A scene without one has nothing to initialise.
    if (auto* check = Engine::FindObjectOfType<LevelInitializableCheck>()) check->LevelInitialized();
}

void GameManager::StartGame(Events::EventArgs*) {
    Events::EventRunner::LevelStart();
    Bus().Unregister(Events::EventTypes::OnHoldStart, {this, &GameManager::StartGame});
}

void GameManager::LevelSuccess(Events::EventArgs*) {
    if (winStored) {
        winStored = false;
        return;
    }
    AdvanceProgress();
}

void GameManager::StoreWin() {
    if (winStored) return;
    AdvanceProgress();
    winStored = true;
}

// "Level" and "LevelList" go in one commit: a crash between them would keep
// the new index with the old order and replay a whole pass.
void GameManager::AdvanceProgress() {
    // A replayed level was won before: the player's place stays where it is.
    if (SceneLoadCheck::ReplayInProgress()) return;
    Engine::PlayerStore& store = Engine::World::Current().store();
    Engine::StoreTransaction transaction(store);
    const int level = Engine::SaturatingAdd(store.GetInt("Level", 0), 1);
    store.SetInt("Level", level);

    // An unreadable order counts as empty; the level manager rebuilds it at
    // the next load.
    const Scene::LevelList* stored = levelOrder.Read(store.ViewString("LevelList"));
    if (!IsEndOfPass(level, stored ? static_cast<int>(stored->levels.size()) : 0)) return;

    // The list and its text are members, kept with their room between wins.
    CreateLevelList(&renewed);
    const int played = std::clamp(tutorialLevelCount, 0, static_cast<int>(renewed.levels.size()));
    renewed.levels.erase(renewed.levels.begin(), renewed.levels.begin() + played);
    if (shuffle) Zu::Extensions::ListExtension::Shuffle(renewed.levels);
    renewed.WriteJson(&renewedText);
    store.SetString("LevelList", renewedText);
}

bool GameManager::IsEndOfPass(int level, int listLength) const {
    if (level == listLength) return true;
    // The remainder keeps the dividend's sign, as the rule wants; an empty
    // list has no pass to end.
    return listLength > 0 && level >= 1 && (level - totalLevelCount) % listLength == 0;
}

void GameManager::CreateLevelList(Scene::LevelList* list) const {
    list->levels.clear();
    for (int i = 0; i < totalLevelCount; ++i) list->levels.push_back(i);
}

}  // namespace Zu::Managers
