/*
 * Checks the two components that swap scenes at start-up, one choosing a level scene from the
 * stored level and one clearing the way for the manager scene. Scenes are registered as small
 * builder functions in a bare world, without the level flow fixture. A test asks for scenes, steps
 * frames so that loads and unloads take effect, and compares the names left in load order. A
 * watcher beside the hub records its event bus on waking, so a later change of bus would show that
 * the hub was set up again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneUnloader.h"

namespace {

using Strings = std::vector<std::string>;
using Zu::Managers::MainManager;

// Notes the hub's bus as it was when the manager scene woke.
class BusWatcher : public Engine::Behaviour {
public:
    // Needs the hub to exist already, which is why the manager scene adds MainManager before this
    // component.
    void Awake() override { *seen = MainManager::Instance()->EventManager(); }
    // Must be set before the component wakes, as Awake writes through it unchecked; the scene's
    // builder does so right after adding it.
    Zu::Managers::Events::EventManager** seen = nullptr;
};

class SceneBoot : public ::testing::Test {
protected:
    SceneBoot() {
        for (const char* name : {"A", "B", "C"}) Register(name);
        world.scenes().RegisterScene("ManagerScene", [this](Engine::Scene&) {
            Engine::GameObject* managers = Engine::GameObject::Create("Managers");
            managers->AddComponent<MainManager>();
            managers->AddComponent<BusWatcher>()->seen = &busAtWake;
        });
        world.scenes().RegisterScene("EmptyScene", [](Engine::Scene&) {
            Engine::GameObject::Create("Unloader")->AddComponent<Zu::Managers::Scene::SceneUnloader>();
        });
    }

    // Registered under the full path but listed by the bare name: "Scenes/A.scene" shows up as
    // "A".
    void Register(const std::string& name) {
        world.scenes().RegisterScene("Scenes/" + name + ".scene",
                                     [name](Engine::Scene&) { Engine::GameObject::Create(name); });
    }
    // Adds to the loaded scenes instead of replacing them. The tests step frames before they look
    // at the result.
    void Load(const std::string& name) { world.scenes().LoadSceneAsync(name, Engine::LoadSceneMode::Additive); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(1.0f / 60);
    }
    Strings Loaded() {
        Strings names;
        for (std::size_t i = 0; i < world.scenes().sceneCount(); ++i)
            names.push_back(world.scenes().GetSceneAt(i).name());
        return names;
    }

    Engine::World world;
    Zu::Managers::Events::EventManager* busAtWake = nullptr;
};

TEST_F(SceneBoot, SceneLoaderReplacesEverySceneWithTheOneForTheStoredLevel) {
    struct Case {
        bool stored;
        int level;
        const char* scene;
    };
    // The level picks the name modulo three: 4 mod 3 = 1 gives B and 2 gives C. -1 wraps round to
    // the last name, C, and a store without the key counts as level 0, giving A.
    for (const Case c : {Case{false, 0, "A"}, Case{true, 4, "B"}, Case{true, 2, "C"}, Case{true, -1, "C"}}) {
        // Scenes and the stored level of the previous case would otherwise carry over; the first
        // case depends on the key being absent.
        world.scenes().UnloadAll();
        world.store().DeleteAll();
        if (c.stored) world.store().SetInt("Level", c.level);
        world.scenes().RegisterScene("Boot", [](Engine::Scene&) {
            Engine::GameObject::Create("Boot")->AddComponent<Zu::Utility::SceneLoader>()->sceneNames = {"A", "B", "C"};
        });
        Load("Boot");
        // A bystander next to Boot, to show that other scenes are cleared as well. In the first
        // case the result is also A, and exactly one may be left.
        Load("Scenes/A.scene");
        Frames(2);
        EXPECT_EQ(Loaded(), Strings{c.scene}) << "level " << c.level;
    }
}

TEST_F(SceneBoot, SceneLoaderWithoutNamesLoadsNothing) {
    world.scenes().RegisterScene("Boot", [](Engine::Scene&) {
        Engine::GameObject::Create("Boot")->AddComponent<Zu::Utility::SceneLoader>();
    });
    Load("Boot");
    Frames(2);
    // With nothing to load, the scene holding the component stays, so the game is not left without
    // a scene.
    EXPECT_EQ(Loaded(), Strings{"Boot"});
}

TEST_F(SceneBoot, SceneUnloaderClearsEveryOtherSceneAndBringsInTheManagerScene) {
    Load("EmptyScene");
    Load("Scenes/A.scene");
    Load("Scenes/B.scene");
    // After one frame the three scenes are up and nothing is removed yet; the next frame takes A,
    // the first of the others.
    Frames(1);
    ASSERT_EQ(Loaded(), (Strings{"EmptyScene", "A", "B"}));
    Frames(1);
    EXPECT_EQ(Loaded(), (Strings{"EmptyScene", "B"})) << "one scene at a time";
    // Enough frames for B to go, the manager scene to arrive and the unloader's own scene to leave
    // last.
    Frames(6);
    EXPECT_EQ(Loaded(), Strings{"ManagerScene"}) << "the last scene went too";
    ASSERT_NE(busAtWake, nullptr);
    EXPECT_EQ(MainManager::Instance()->EventManager(), busAtWake) << "the hub initialised once, when it woke";
}

TEST_F(SceneBoot, SceneUnloaderKeepsAManagerSceneThatIsThereAndLeavesItsHubAlone) {
    Load("EmptyScene");
    // The manager scene is requested beside the unloader this time. Finding its name once at the
    // end shows that it was neither unloaded nor loaded a second time.
    Load("ManagerScene");
    Load("Scenes/C.scene");
    Frames(6);
    EXPECT_EQ(Loaded(), Strings{"ManagerScene"});
    ASSERT_NE(busAtWake, nullptr);
    EXPECT_EQ(MainManager::Instance()->EventManager(), busAtWake);
}

}  // namespace
