/*
 * Switches one world between the editor's scene and the game. Open loads the editor, built from
 * the setup kept here; Play boots the game on the edited level, and the scene listener then adds
 * an EditorReturn that calls Open again. The playing_ flag tells that listener whether a manager
 * scene belongs to such a trip.
 */
#include "app/editor/LevelEditorSession.h"

#include "app/editor/EditorReturn.h"
#include "app/editor/LevelEditorSceneBuilder.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguages.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Messages.h"

// `level` must lie between 1 and the number of levels, as it is not checked here. The document
// reads content_, since the parameter has been moved from by then.
LevelEditorSession::LevelEditorSession(Engine::World& world, std::shared_ptr<const GameContent> content, int level,
                                       std::uint64_t seed)
    : world_(world), content_(std::move(content)), level_(level),
      document_(std::make_shared<LevelEditDocument>(content_->levels[level - 1])) {
    setup_.document = document_;
    setup_.content = content_;
    setup_.level = level_;
    setup_.seed = seed;
    setup_.play = [this](const LevelFile& edited) { Play(edited); };
    // setup_ is read when the scene loads, so changes made through setup() count from the next
    // Open.
    world_.scenes().RegisterScene(kEditorScene, [this](Engine::Scene&) { LevelEditorSceneBuilder::Build(setup_); });
    world_.messages() = content_->messages;
    Engine::UI::Messages& messages = world_.messages();
    if (!messages.SetLanguage(world_.store().GetString(kLanguageKey, ""))) {
        const std::string system = messages.FirstAvailable(Engine::SystemLanguages::Preferred());
        if (!system.empty()) messages.SetLanguage(system);
    }
    world_.scenes().AddSceneLoadedListener([this](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (!playing_ || scene.name() != GameBoot::kManagerScene) return;
        auto* back = Engine::GameObject::CreateIn(scene, "EditorReturn")->AddComponent<EditorReturn>();
        back->returnDelay = kReturnDelay;
        back->back = [this] { Open(); };
    });
}

void LevelEditorSession::Open() {
    playing_ = false;
    world_.scenes().LoadSceneAsync(kEditorScene, Engine::LoadSceneMode::Single);
}

void LevelEditorSession::Play(const LevelFile& edited) {
    // Fresh content for the game: its managers keep one game's state.
    std::shared_ptr<GameContent> game = GameBoot::LoadContent();
    game->levels[level_ - 1] = edited;
    world_.store().SetInt("Level", level_ - 1);
    GameBoot::RegisterScenes(world_, game);
    // Set before Start, so the listener already sees it when the manager scene loads.
    playing_ = true;
    GameBoot::Start(world_);
}

// Compares the whole path and returns the first match: "Level3" at index 2 gives 3.
int LevelEditorSession::LevelNumber(const GameContent& content, const std::string& name) {
    const std::string file = "levels/" + name + ".json";
    for (std::size_t i = 0; i < content.levels.size(); ++i)
        if (content.levels[i].file == file) return static_cast<int>(i) + 1;
    return 0;
}
