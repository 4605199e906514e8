/*
 * Assembles the manager scene: a hub on the root object, with the component managers as children
 * that the hub then points to. The order of the calls in Build becomes the order of the children,
 * which the hub's initialisation follows, so moving a call changes the start-up order. Data and
 * asset managers are not created here; the hub receives the addresses of the content's own
 * objects. The content must therefore outlive the scene.
 */
#include "authoring/ManagerSceneBuilder.h"

#include "audio/AudioManager.h"
#include "audio/GameMixer.h"
#include "authoring/GameContent.h"
#include "authoring/CurrencyFlyTemplates.h"
#include "authoring/MenuCanvasBuilder.h"
#include "authoring/SkillBarBuilder.h"
#include "authoring/TutorialBuilder.h"
#include "authoring/TutorialPanelBuilder.h"
#include "authoring/WinRewardBuilder.h"
#include "authoring/PoolTable.h"
#include "board/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "framework/core/InputControl.h"
#include "framework/core/InputManager.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"
#include "framework/scenes/GameManager.h"
#include "framework/scenes/SceneLoadCheck.h"
#include "framework/services/SDKManager.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/MenuManager.h"

namespace {

using Engine::GameObject;
using Zu::Managers::MainManager;

GameObject& Child(GameObject& parent, const char* name) { return *GameObject::Create(name, &parent.transform()); }

// Returns the new component, not its object. Callers that need the object as well, for a second
// component or its transform, use Child directly.
template <typename T>
T* Add(GameObject& parent, const char* name) {
    return Child(parent, name).AddComponent<T>();
}

void AddData(GameObject& managers, MainManager& hub, GameContent& content) {
    auto* data = Add<DataManager>(managers, "DataManager");
    data->MatchData = content.matchData;
    data->TaskData = content.taskData;
    data->WinGameRewardData = content.winGameRewardData;
    // The levels are appended in file order, so a level's index in LevelDatas equals its index in
    // content.levels.
    for (const LevelFile& level : content.levels) data->LevelDatas.push_back(level.Data);
    hub.dataManager = data;
    // From here on the hub stores bare addresses into the content, which is why the content is
    // taken by non-const reference.
    hub.editorGameSettings = &content.editorGameSettings;
    hub.assetManager = &content.assetManager;
    hub.currencyManager = &content.currencyManager;
    hub.settingsManager = &content.settingsManager;
    hub.shopManager = &content.shopManager;
}

void AddPool(GameObject& managers, MainManager& hub, const GameContent& content) {
    GameObject& object = Child(managers, "PoolingManager");
    auto* pool = object.AddComponent<Zu::Managers::PoolingManager>();
    pool->poolingData = PoolTable::Build(content.boardLook);
    // Runs after the table is built because it works on that table in place; swapped, it would
    // dereference poolingData before it is set.
    content.poolTable.ApplyTo(*pool->poolingData);
    // The manager's own object doubles as the pool's parent.
    pool->poolParent = &object.transform();
    hub.poolingManager = pool;
}

void AddAudio(GameObject& managers, MainManager& hub, GameContent& content) {
    auto* audio = Add<Zu::Managers::AudioManager>(managers, "AudioManager");
    // Wiring the mixer on the current world yields the two groups, one for sounds and one for
    // music, so a world must be current when this runs.
    const auto groups = Zu::Managers::Audio::GameMixer::Wire(Engine::World::Current().audio());
    audio->soundMixerGroup = groups.sound;
    audio->musicMixerGroup = groups.music;
    audio->scriptableAudio = &content.soundTable;
    hub.audioManager = audio;
}

void AddGameAndInput(GameObject& managers, MainManager& hub) {
    hub.gameManager = Add<Zu::Managers::GameManager>(managers, "GameManager");
    GameObject& input = Child(managers, "InputManager");
    auto* inputManager = input.AddComponent<Zu::Managers::InputManager>();
    // No touch control in this game: the base control ignores its calls.
    inputManager->controlSystem = input.AddComponent<Zu::Managers::InputControl>();
    hub.inputManager = inputManager;
    auto* check = Add<Zu::Managers::SceneLoadCheck>(managers, "SceneLoadCheck");
    // Sets the first destination; with another value here the game would not open on the main
    // menu.
    check->NextLoadSceneType = LoadSceneType::MainMenuScene;
    hub.sceneLoadCheck = check;
}

// The canvas with everything the menu manager initialises under it: the
// panels, the HUD, the tutorial's overlay, the skill bar and the win reward
// sequence, whose coins fly to the coin counters.
void AddMenuCanvas(GameObject& managers, GameContent& content) {
    // This call also registers the counter template in the content's asset manager, so the content
    // is changed as well as read.
    Zu::Managers::MenuManager* menu = MenuCanvasBuilder::Build(managers, content.menuLook, content.assetManager);
    Zu::Managers::Menu::GamePanel& gamePanel = *menu->gamePanel;
    TutorialBuilder::BuildOverlay(gamePanel);
    SkillBarBuilder::Build(gamePanel.gameObject(), content.skills.specialSkills, content.menuLook.progress);
    // The coins' target is looked up by name. The canvas builder creates "CurrencyParent" inside
    // the game panel, so this line has to follow it, and a rename there must be repeated here.
    WinRewardBuilder::Build(menu->gameObject(), Engine::FindGameObject("CurrencyParent"));
    TutorialPanelBuilder::Build(menu->gameObject(), content.menuLook);
}

}  // namespace

void ManagerSceneBuilder::Build(GameContent& content) {
    GameObject& managers = *GameObject::Create("Managers");
    auto* hub = managers.AddComponent<MainManager>();
    AddData(managers, *hub, content);
    AddMenuCanvas(managers, content);
    // Created between the canvas and the pool on purpose of order: it becomes the third child of
    // "Managers".
    hub->sdkManager = Add<Zu::Managers::SDKManager>(managers, "SDKManager");
    AddPool(managers, *hub, content);
    AddAudio(managers, *hub, content);
    AddGameAndInput(managers, *hub);
    CurrencyFlyTemplates::AddManager(managers, *hub);
}
