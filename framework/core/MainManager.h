#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/IAudioVolumes.h"
#include "framework/core/ICurrencyTable.h"
#include "framework/core/IInitializable.h"
#include "framework/core/IMenuManager.h"
#include "framework/core/MonoSingleton.h"
#include "framework/services/RemoteConfigManager.h"

// Managers of later layers or later work; the hub holds them through the
// interface it calls (see the note on the class).
class DataManager;

namespace Zu::Managers {

namespace Events {
class EventManager;
}

class AssetManager;
class AudioManager;
class CurrencyDropManager;
class CurrencyManager;
class GameManager;
class InputManager;
class MenuManager;
class PoolingManager;
class SDKManager;
class SceneLoadCheck;
class SettingsManager;
struct EditorGameSettings;
struct ShopManager;

// The manager hub: the first code that runs, and the one place through which
// everything reaches the shared managers (MainManager::Instance()->...).
//
// When the engine creates it, it sets the frame rate to 60 without vertical
// sync and runs Initialize, which initialises the managers in a fixed order;
// since the bus calls handlers in registration order, that order is also the
// order in which the managers react to shared events.
//
// Dependencies point downward: a manager whose class lives in the game layer
// (or is not built yet) is held as the framework interface the hub calls on
// it — IInitializable, or a narrow port where framework code needs more
// (ICurrencyTable, IAudioVolumes, IMenuManager). Its property hands it out as
// the manager's own class, a defaulted template parameter resolved where
// that class is known, so game code just writes
// MainManager::Instance()->AudioManager()->PlayAudio(AudioID::Pop).
// An empty slot is a manager that does not exist yet: the hub skips it.
class MainManager : public Zu::Utility::MonoSingleton<MainManager> {
public:
    MainManager();
    ~MainManager() override;

    void Awake() override;
    // In this order: data, assets, a new bus, currencies, (find the active
    // menu manager), settings, menu, SDK, pool, audio, game, input, scene-load
    // check; then loads "LevelLoaderScene" additively. A second run replaces
    // the bus with an empty one.
    void Initialize();
    // Unloads the named scene after 1 s of game time.
    void UnloadScene(const std::string& sceneName);

    Zu::Managers::EditorGameSettings* EditorGameSettings() const { return editorGameSettings; }
    Zu::Managers::AssetManager* AssetManager() const { return assetManager; }
    Zu::Managers::ShopManager* ShopManager() const { return shopManager; }
    Zu::Managers::SDKManager* SdkManager() const { return sdkManager; }
    Zu::Managers::SettingsManager* SettingsManager() const { return settingsManager; }
    Events::EventManager* EventManager() const { return eventManager.get(); }
    Zu::Utility::RemoteConfigManager* RemoteConfigManager() { return &remoteConfigManager; }

    template <typename M = Zu::Managers::GameManager>
    M* GameManager() const { return dynamic_cast<M*>(gameManager); }
    template <typename M = Zu::Managers::CurrencyManager>
    M* CurrencyManager() const { return dynamic_cast<M*>(currencyManager); }
    template <typename M = Zu::Managers::PoolingManager>
    M* PoolingManager() const { return dynamic_cast<M*>(poolingManager); }
    template <typename M = Zu::Managers::AudioManager>
    M* AudioManager() const { return dynamic_cast<M*>(audioManager); }
    template <typename M = Zu::Managers::CurrencyDropManager>
    M* CurrencyDropManager() const { return dynamic_cast<M*>(currencyDropManager); }
    template <typename M = Zu::Managers::MenuManager>
    M* MenuManager() const { return dynamic_cast<M*>(menuManager); }
    void SetMenuManager(IMenuManager* manager) { menuManager = manager; }
    template <typename M = ::DataManager>
    M* DataManager() const { return dynamic_cast<M*>(dataManager); }
    template <typename M = Zu::Managers::SceneLoadCheck>
    M* SceneLoadCheck() const { return dynamic_cast<M*>(sceneLoadCheck); }

    const std::string& LastLoadedScene() const { return lastLoadedScene; }
    void SetLastLoadedScene(std::string path) { lastLoadedScene = std::move(path); }
    Engine::GameObject* LastLoadedScenePrefab() const { return lastLoadedScenePrefab.Get(); }
    void SetLastLoadedScenePrefab(Engine::GameObject* prefab) { lastLoadedScenePrefab = prefab; }

    // Authored references: the manager scene sets them before the hub wakes.
    Zu::Managers::EditorGameSettings* editorGameSettings = nullptr;
    IInitializable* gameManager = nullptr;
    InputManager* inputManager = nullptr;
    ICurrencyTable* currencyManager = nullptr;
    Zu::Managers::AssetManager* assetManager = nullptr;
    Zu::Managers::ShopManager* shopManager = nullptr;
    Zu::Managers::SDKManager* sdkManager = nullptr;
    Zu::Managers::SettingsManager* settingsManager = nullptr;
    IInitializable* poolingManager = nullptr;
    IAudioVolumes* audioManager = nullptr;
    Engine::Component* currencyDropManager = nullptr;
    IInitializable* dataManager = nullptr;
    IInitializable* sceneLoadCheck = nullptr;

private:
    static void InitializeIfSet(IInitializable* manager);

    IMenuManager* menuManager = nullptr;  // found by Initialize
    std::unique_ptr<Events::EventManager> eventManager;
    Zu::Utility::RemoteConfigManager remoteConfigManager;
    std::string lastLoadedScene;
    Engine::Ref<Engine::GameObject> lastLoadedScenePrefab;
};

}  // namespace Zu::Managers
