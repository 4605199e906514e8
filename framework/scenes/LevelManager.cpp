/*
 * Chooses the next scene from the stored progress and has it loaded beside the manager scene. Each
 * new loader calls Initialize, which reads the store, repairs the play order if needed and goes on
 * to LoadLevel. The finished load comes back through a callback that raises LevelLoaded with the
 * loop settings.
 */
#include "framework/scenes/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/scenes/LevelLoader.h"
#include "framework/scenes/SceneLoadCheck.h"

namespace Zu::Managers {

namespace {

Engine::PlayerStore& Store() { return Engine::World::Current().store(); }

}  // namespace

void LevelManager::Initialize(Scene::LevelLoader& loader) {
    // Set before LoadLevel, which loads and unloads through it.
    levelLoader = &loader;
    // Read again at every load, since the stored value moves on between loads when a level is won.
    levelId = Store().GetInt("Level", 0);
    if (Store().HasKey("LevelList")) {
        ReadStoredList();
    } else {
        Engine::Log::Write("Create level List");
        CreateLevelList();
    }
    LoadLevel();
}

void LevelManager::ReadStoredList() {
    std::string problem;
    if (!Scene::LevelList::FromJson(Store().GetString("LevelList"), &levelList, &problem)) {
        Engine::Log::Write("LevelList cannot be read (" + problem + "), rebuilding it");
        CreateLevelList();
        return;
    }
    if (levelType != LevelTypes::Scene && levelType != LevelTypes::Prefab) return;
    // Only a player still in the first pass gets the plain order again; one
    // past it keeps the stored order.
    const int count = LevelCount();
    // With 10 entries stored and 12 scenes now, a player at level 4 gets a fresh list of 12, while
    // one at level 12 keeps the 10 entries and wraps around them.
    if (static_cast<int>(levelList.levels.size()) != count && levelId < count) CreateLevelList();
}

int LevelManager::LevelCount() const {
    if (levelType == LevelTypes::Scene) return static_cast<int>(scenes.size());
    if (levelType == LevelTypes::Prefab) return static_cast<int>(levelPrefabs.size());
    return 0;
}

void LevelManager::CreateLevelList() {
    levelList.levels.clear();
    for (int i = 0; i < LevelCount(); ++i) levelList.levels.push_back(i);
    Store().SetString("LevelList", levelList.ToJson());
}

void LevelManager::LoadLevel() {
    if (levelType == LevelTypes::Scene) {
        MainManager* hub = MainManager::Instance();
        // The path is empty until a first scene has been loaded, and then there is nothing to
        // unload.
        if (!hub->LastLoadedScene().empty())
            Engine::World::Current().scenes().UnloadSceneAsync(hub->LastLoadedScene());
        // Without a scene-load check, as for any other type, nothing loads.
        const Zu::Managers::SceneLoadCheck* check = hub->SceneLoadCheck();
        if (check && check->NextLoadSceneType == ::LoadSceneType::MainMenuScene) {
            LoadAndAnnounce(MainMenuScene, ::LoadSceneType::MainMenuScene);
        } else if (check && check->NextLoadSceneType == ::LoadSceneType::LevelScene) {
            // A replay index points straight into scenes, past the play order, and leaves levelId
            // alone. Any index out of range, such as -1, falls back to the stored progress.
            const bool replay = check->ReplayLevel >= 0 && check->ReplayLevel < static_cast<int>(scenes.size());
            if (const Zu::Utility::SceneReference* scene =
                    replay ? &scenes[static_cast<std::size_t>(check->ReplayLevel)] : ChooseLevelScene())
                LoadAndAnnounce(*scene, ::LoadSceneType::LevelScene);
        }
    }
    // Outside the branch on purpose of order: the loader scene must go away even when no level was
    // loaded.
    if (levelLoader) levelLoader->UnloadLevelRoutine();
}

const Zu::Utility::SceneReference* LevelManager::ChooseLevelScene() {
    if (levelList.levels.empty()) {
        Engine::Log::Write("LevelList is empty, rebuilding it");
        CreateLevelList();
    }
    // Still empty after the rebuild means there are no levels. The scenes test also keeps LevelFor
    // from dividing by zero when a stored list outlives its scenes.
    if (levelList.levels.empty() || scenes.empty()) return nullptr;
    return &scenes[static_cast<std::size_t>(levelList.LevelFor(levelId, static_cast<int>(scenes.size())))];
}

void LevelManager::LoadAndAnnounce(const Zu::Utility::SceneReference& scene, ::LoadSceneType type) {
    // Recorded when the load starts, not when it ends, so the next LoadLevel knows what to unload.
    MainManager::Instance()->SetLastLoadedScene(scene.ScenePath());
    if (levelLoader)
        levelLoader->LoadLevelRoutine(scene, Engine::LoadSceneMode::Additive, [this, type] { Announce(type); });
}

void LevelManager::Announce(::LoadSceneType type) const {
    // The arguments live on the stack until InvokeEvent returns, so a listener must copy what it
    // wants to keep.
    Events::LevelLoadedArgs args(type, loopStartIndex, static_cast<int>(scenes.size()), isRandomAfterFinish, true,
                                 useManagerSceneLightingSettings);
    MainManager::Instance()->EventManager()->InvokeEvent(Events::EventTypes::LevelLoaded, &args);
}

std::string LevelManager::NameFromPath(std::string_view buildPath) {
    const std::size_t slash = buildPath.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? buildPath : buildPath.substr(slash + 1);
    // The folder part is cut first, so a dot in a folder name does no harm: "a.b/Level1" gives
    // "Level1". Without a dot the whole last part stays, and "Level.1.scene" gives "Level.1".
    return std::string(last.substr(0, last.rfind('.')));
}

}  // namespace Zu::Managers
