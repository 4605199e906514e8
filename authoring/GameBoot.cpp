#include "authoring/GameBoot.h"

#include <string>

#include "authoring/GameContent.h"
#include "authoring/GameContentLoader.h"
#include "authoring/LevelSceneBuilder.h"
#include "authoring/MainMenuSceneBuilder.h"
#include "authoring/ManagerSceneBuilder.h"
#include "board/BaseCandyObject.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Messages.h"
#include "framework/scenes/LevelLoader.h"
#include "framework/scenes/SceneUnloader.h"
#include "skills/BombSkill.h"

namespace {

// What the level's play needs, made at its load so that its frames allocate none.
void ReserveForPlay(Engine::Scene& scene, const LevelFile& level) {
    const auto nodes = static_cast<std::size_t>(level.LineMaxCount * level.ColumnMaxCount);
    const auto buttonPlaces = static_cast<std::size_t>((level.LineMaxCount - 1) * (level.ColumnMaxCount - 1));
    // A merging candy leaves its node for the scene's root, and a new one may
    // leave before the last has closed: room for two candies per node.
    const std::size_t candies = 2 * nodes;
    scene.ReserveRoots(scene.GetRootGameObjects().size() + candies);
    // Every tween handle of the nodes, the rotate buttons and the candies
    // holding a tween at once; the interface's and the effects' few tweens
    // (a coin fountain, a rocket's bullets) come while most of those are over.
    Engine::World::Current().tweens().Reserve(nodes * Node::kTweenHandles +
                                              buttonPlaces * RotateButton::kTweenHandles +
                                              candies * BaseCandyObject::kTweenHandles);
    BombSkill::ReserveBlasts(nodes);
}

}  // namespace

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
            ReserveForPlay(scene, level);
        });
    }
}

glm::vec4 GameBoot::WindowColor(const GameContent& content) {
    const MenuLook::Gradient& backdrop = content.menuLook.loadingBackgrounds.front();
    return glm::mix(backdrop.top, backdrop.bottom, 0.5f);
}

void GameBoot::Start(Engine::World& world) { world.scenes().LoadSceneAsync(kManagerScene, Engine::LoadSceneMode::Single); }
