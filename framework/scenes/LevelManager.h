#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/LoadSceneType.h"
#include "framework/scenes/LevelList.h"
#include "framework/scenes/LevelTypes.h"
#include "framework/scenes/SceneReference.h"

namespace Engine {
struct Template;
}

namespace Zu::Managers {

namespace Scene {
class LevelLoader;
}

// Level progression (a data asset that lives for the run): which menu or
// level scene comes next, loaded next to the manager scene by the loader
// scene's LevelLoader, and announced with LevelLoaded once it has loaded.
//
// The store keeps "Level" (the current level, counted from 0: the number of
// levels won) and "LevelList" (the play order as a LevelList). The level for
// a stored index L is scenes[levels[L mod N] mod scenes.size()], N the
// list's length: the first pass plays every scene in order; the game
// manager renews the list at the end of each pass.
//
// A stored list that cannot be read, and an empty list when a level is
// chosen, are rebuilt as the plain order 0 .. n-1 with a log line.
class LevelManager {
public:
    // Run by each new loader with itself: reads "Level" and "LevelList"
    // (creating the list, with the line "Create level List", when there is
    // none; rebuilding it in the first pass when the number of levels
    // changed), then LoadLevel through that loader. Not the first loader
    // found: a play pressed within a second of the last load finds the last
    // loader scene still there, and the load is the new loader's.
    void Initialize(Scene::LevelLoader& loader);
    // The plain order 0 .. n-1 for n level scenes (Scene) or templates
    // (Prefab), empty for None; stored at once.
    void CreateLevelList();
    // For Scene levels: unloads the last loaded scene and loads the next one
    // (by the scene-load check) through the loader of the last Initialize.
    // In every case that loader's scene unloads itself one second later.
    void LoadLevel();
    // "Scenes/Forest/Level1.scene" gives "Level1".
    static std::string NameFromPath(std::string_view buildPath);

    int LevelId() const { return levelId; }
    Zu::Managers::LevelTypes LevelType() const { return levelType; }

    // Authored.
    bool IsRandomAfterFinish() const { return isRandomAfterFinish; }
    void SetIsRandomAfterFinish(bool value) { isRandomAfterFinish = value; }
    // The number of leading levels that are played only once.
    int LoopStartIndex() const { return loopStartIndex; }
    void SetLoopStartIndex(int value) { loopStartIndex = value; }

    // Authored.
    Zu::Utility::SceneReference MainMenuScene;
    Zu::Managers::LevelTypes levelType = Zu::Managers::LevelTypes::None;
    std::vector<const Engine::Template*> levelPrefabs;  // only counted
    Zu::Utility::SceneReference prefabLevelScene;       // not used
    Zu::Utility::SceneReference managerScene;           // not used
    std::vector<Zu::Utility::SceneReference> scenes;    // the level scenes, in play order
    bool useManagerSceneLightingSettings = false;       // keep the manager scene active

private:
    int LevelCount() const;
    void ReadStoredList();
    // Loads the chosen scene and announces it as `type`.
    void LoadAndAnnounce(const Zu::Utility::SceneReference& scene, ::LoadSceneType type);
    // The level scene for levelId, or null when there is none to load.
    const Zu::Utility::SceneReference* ChooseLevelScene();
    void Announce(::LoadSceneType type) const;

    bool isRandomAfterFinish = false;
    int loopStartIndex = 0;
    int levelId = 0;
    Scene::LevelList levelList;
    Engine::Ref<Scene::LevelLoader> levelLoader;
};

}  // namespace Zu::Managers
