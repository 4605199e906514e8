#include "authoring/GameBoot.h"

#include <string>

#include "authoring/GameContent.h"
#include "authoring/GameContentLoader.h"
#include "authoring/LevelSceneBuilder.h"
#include "authoring/MainMenuSceneBuilder.h"
#include "authoring/ManagerSceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Messages.h"
#include "framework/scenes/LevelLoader.h"
#include "framework/scenes/SceneUnloader.h"

std::shared_ptr<GameContent> GameBoot::LoadContent() { return GameContentLoader::Load(); }

void GameBoot::RegisterScenes(Engine::World& world, std::shared_ptr<GameContent> content) {
    world.messages() = content->messages;
    Engine::SceneManager& scenes = world.scenes();
    scenes.RegisterScene(kManagerScene, [content](Engine::Scene&) { ManagerSceneBuilder::Build(*content); });
    scenes.RegisterScene(kLoaderScene, [content](Engine::Scene&) {
        Engine::GameObject::Create("LevelLoader")->AddComponent<Zu::Managers::Scene::LevelLoader>()->levelManager =
            &content->levelManager;
    });
    scenes.RegisterScene(kEmptyScene, [](Engine::Scene&) {
        Engine::GameObject::Create("SceneUnloader")->AddComponent<Zu::Managers::Scene::SceneUnloader>();
    });
    scenes.RegisterScene(content->levelManager.MainMenuScene.ScenePath(),
                         [content](Engine::Scene&) { MainMenuSceneBuilder::Build(*content); });
    const auto& paths = content->levelManager.scenes;
    for (std::size_t i = 0; i < paths.size() && i < content->levels.size(); ++i) {
        const std::string name = Zu::Managers::LevelManager::NameFromPath(paths[i].ScenePath());
        scenes.RegisterScene(paths[i].ScenePath(), [content, i, name](Engine::Scene& scene) {
            const LevelFile& level = content->levels[i];
            LevelSceneBuilder::Build(*content, level, name.c_str());
            // A merging candy leaves its node for the scene's root, and a new
            // one may leave before the last has closed: room for two per node.
            scene.ReserveRoots(scene.GetRootGameObjects().size() +
                               2 * static_cast<std::size_t>(level.LineMaxCount * level.ColumnMaxCount));
        });
    }
}

glm::vec4 GameBoot::WindowColor(const GameContent& content) {
    const MenuLook::Gradient& backdrop = content.menuLook.loadingBackgrounds.front();
    return glm::mix(backdrop.top, backdrop.bottom, 0.5f);
}

void GameBoot::Start(Engine::World& world) { world.scenes().LoadSceneAsync(kManagerScene, Engine::LoadSceneMode::Single); }
