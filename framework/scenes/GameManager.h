#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"
#include "framework/scenes/LevelList.h"
#include "framework/scenes/LevelListCache.h"

namespace Zu::Managers::Events {
class EventArgs;
}

namespace Zu::Managers {

// The manager-scene component that reacts to the level events: it starts
// scene changes, initialises each scene once it has loaded, and advances the
// stored progress when a level is won.
class GameManager : public Engine::Behaviour, public IInitializable {
public:
    // Registers, permanently and in this order: LevelRestart and LevelFinish
    // -> LoadLevel, LevelSuccess -> LevelSuccess, LevelLoaded -> LevelLoaded.
    void Initialize() override;

    // Loads "LevelLoaderScene" additively; its loader takes over.
    void LoadLevel(Events::EventArgs* args);
    // Makes the loaded scene active (unless the manager scene's lighting is
    // kept), copies the level counts, runs the ZuMonoBehaviour pass, listens
    // for the first hold when a touch control is set, then initialises the
    // scene through its LevelInitializableCheck.
    void LevelLoaded(Events::EventArgs* args);
    // Adds one to the stored "Level" and, at the end of a pass, stores a new
    // order of the loop levels (shuffled if asked), both in one commit;
    // unless StoreWin has stored this level's win already.
    void LevelSuccess(Events::EventArgs* args);
    // Stores the win of the level being played the moment it is decided,
    // before any reward is paid, so that no quit or crash can keep a reward
    // with the level not won. The LevelSuccess that ends the win then
    // stores nothing more.
    void StoreWin();
    // Raises LevelStart once, on the first hold.
    void StartGame(Events::EventArgs* args);
    // Fills *list with 0 .. totalLevelCount-1.
    void CreateLevelList(Scene::LevelList* list) const;

private:
    bool IsEndOfPass(int level, int listLength) const;
    void AdvanceProgress();

    int tutorialLevelCount = 0;
    int totalLevelCount = 0;
    bool shuffle = false;
    // Set by StoreWin until the LevelSuccess of that win or the next load.
    bool winStored = false;
    Scene::LevelListCache levelOrder;
    // A new pass's order and its stored text.
    Scene::LevelList renewed;
    std::string renewedText;
};

}  // namespace Zu::Managers
