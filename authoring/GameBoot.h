#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace Engine {
class World;
}

struct GameContent;

// The one entry point that turns the content into a running game, used by
// the game itself and by the tests:
//
//   auto content = GameBoot::LoadContent();    // throws Zu::Data::ContentError
//   GameBoot::RegisterScenes(world, content);
//   GameBoot::Start(world);                    // "ManagerScene" loads next frame
//
// Scenes registered: "ManagerScene", "LevelLoaderScene", "EmptyScene" (a
// SceneUnloader that resets the game to the manager scene), the level
// manager's main menu scene and one scene per level file. The builders keep
// the content alive as long as the world's scene manager. RegisterScenes
// also gives the world the content's texts (World::messages()).
class GameBoot {
public:
    static constexpr const char* kManagerScene = "ManagerScene";
    static constexpr const char* kLoaderScene = "LevelLoaderScene";
    static constexpr const char* kEmptyScene = "EmptyScene";

    static std::shared_ptr<GameContent> LoadContent();
    static void RegisterScenes(Engine::World& world, std::shared_ptr<GameContent> content);
    // Loads "ManagerScene" (single mode) on the next frame; its hub then
    // loads the loader scene, which loads the main menu.
    static void Start(Engine::World& world);
    // What a window shows before the game's first frame: the middle of the
    // loading screen's first backdrop, the screen that frame shows.
    static glm::vec4 WindowColor(const GameContent& content);
};
