/*
 * Checks the scene manager's loads and unloads, which are queued by a call and carried out in a
 * later step of the harness. A typical test asks for a load, steps one frame, then looks at the
 * loaded list, the active scene or the journal. The scenes are registered with builders that make
 * one probe object named after the scene, so a journal entry such as "Level 01.OnDestroy" tells
 * which scene's object got the call. A pointer to a scene holds only until a step unloads that
 * scene.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/Harness.h"

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Scene;
using Strings = std::vector<std::string>;

namespace {

class SceneTest : public ::testing::Test {
protected:
    // Scenes are registered by path, and their name is the file name without folder and extension:
    // "Levels/Level 01.scene" gives "Level 01". Frame calls are left out of the journal, so a test
    // can compare the rest exactly.
    SceneTest() {
        journal.recordFrames = false;
        // Each scene holds one root object named after the scene.
        for (const char* path : {"Scenes/ManagerScene.scene", "Scenes/LevelLoaderScene.scene", "Levels/Level 01.scene",
                                 "Levels/Level 02.scene"}) {
            // Registering does not run the builder; that happens while a load is carried out. The
            // builder captures this, so it may run only while the fixture lives.
            scenes().RegisterScene(path, [this](Scene& scene) {
                ++builds;
                GameObject::Create(scene.name())->AddComponent<Probe>(journal, scene.name());
            });
        }
    }

    Engine::SceneManager& scenes() { return harness.world().scenes(); }

    // Gives the names in load order, which is the order GetSceneAt indexes.
    Strings Loaded() {
        Strings names;
        for (std::size_t i = 0; i < scenes().sceneCount(); ++i) names.push_back(scenes().GetSceneAt(i).name());
        return names;
    }

    // Declared first: the World's teardown still writes to it.
    Journal journal;
    Engine::Harness harness;
    int builds = 0;
};

TEST_F(SceneTest, ALoadCompletesOnTheNextFrameNeverInTheCall) {
    int completions = 0;
    auto operation = scenes().LoadSceneAsync("Scenes/ManagerScene.scene");
    ASSERT_NE(operation, nullptr);
    // Runs inside the step, after the scene's objects have had Awake, so a callback can already
    // use them.
    operation->OnCompleted([&](Engine::AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
        EXPECT_EQ(journal.Count("ManagerScene.Awake"), 1) << "the scene's objects awoke before completion";
    });
    // Until the step the call has had no visible effect: no builder run, no scene to find, no
    // callback.
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(operation->progress(), 0.0f);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(scenes().GetSceneByName("ManagerScene"), nullptr);
    EXPECT_EQ(completions, 0);

    harness.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(operation->scene(), nullptr);
    EXPECT_EQ(operation->scene()->name(), "ManagerScene");
    EXPECT_TRUE(operation->scene()->isLoaded());
    EXPECT_EQ(builds, 1);

    int late = 0;
    operation->OnCompleted([&](Engine::AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameCompletesInALaterFrame) {
    std::shared_ptr<Engine::AsyncOperation> operation;
    std::uint64_t askedIn = 0;
    std::uint64_t doneIn = 0;
    auto* asker = GameObject::Create("asker")->AddComponent<Probe>(journal, "asker");
    asker->onUpdate = [&] {
        // Update runs in each of the three frames, but only the first asks; otherwise askedIn
        // would move on with every frame.
        if (operation) return;
        askedIn = Engine::Time::frameCount();
        operation = scenes().LoadSceneAsync("Level 01", LoadSceneMode::Additive);
        operation->OnCompleted([&](Engine::AsyncOperation&) { doneIn = Engine::Time::frameCount(); });
    };
    harness.Step(3);
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(operation->isDone());
    // The comparison is strict: a load asked for in Update must not finish within the same frame.
    EXPECT_GT(doneIn, askedIn);
}

TEST_F(SceneTest, UnknownScenesCannotBeLoaded) {
    EXPECT_FALSE(scenes().IsRegistered("Nowhere"));
    EXPECT_TRUE(scenes().IsRegistered("Level 01"));
    EXPECT_TRUE(scenes().IsRegistered("Levels/Level 01.scene"));
    // An unregistered name gives null instead of an operation, and so does unloading a registered
    // scene that is not loaded.
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(scenes().UnloadSceneAsync("Level 01"), nullptr) << "not loaded";
}

TEST_F(SceneTest, AdditiveLoadsKeepLoadOrderAndTheActiveScene) {
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    harness.Step();
    EXPECT_EQ(scenes().GetActiveScene()->name(), "ManagerScene") << "the first scene becomes active";

    scenes().LoadSceneAsync("Level 02", LoadSceneMode::Additive);
    // Level 02 is asked for first but registered last, so the expected list shows the order of
    // requests, not of registration.
    scenes().LoadSceneAsync("LevelLoaderScene", LoadSceneMode::Additive);
    harness.Step();
    EXPECT_EQ(Loaded(), (Strings{"ManagerScene", "Level 02", "LevelLoaderScene"}));
    EXPECT_EQ(scenes().GetActiveScene()->name(), "ManagerScene");
    EXPECT_EQ(scenes().GetSceneByName("Level 02")->GetRootGameObjects().front()->name(), "Level 02")
        << "a builder's roots belong to the scene being built";
}

TEST_F(SceneTest, ASingleLoadReplacesEveryLoadedScene) {
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    scenes().LoadSceneAsync("Level 01", LoadSceneMode::Additive);
    harness.Step();
    // The Ref turns false once its object is destroyed; a raw pointer could not show that.
    const Engine::Ref<GameObject> old(scenes().GetSceneByName("Level 01")->GetRootGameObjects().front());
    journal.Take();

    scenes().LoadSceneAsync("Level 02", LoadSceneMode::Single);
    EXPECT_EQ(Loaded(), (Strings{"ManagerScene", "Level 01"})) << "nothing changes inside the call";
    harness.Step();
    EXPECT_EQ(Loaded(), (Strings{"Level 02"}));
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Level 02");
    EXPECT_FALSE(old);
    EXPECT_EQ(journal.Count("ManagerScene.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("Level 01.OnDestroy"), 1);
}

TEST_F(SceneTest, UnloadingRemovesTheSceneAndDestroysItsObjectsOnTheNextFrame) {
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    scenes().LoadSceneAsync("Level 01", LoadSceneMode::Additive);
    harness.Step(2);  // loaded, then started
    Scene* level = scenes().GetSceneByPath("Levels/Level 01.scene");
    ASSERT_NE(level, nullptr);
    const Engine::Ref<GameObject> root(level->GetRootGameObjects().front());
    // Drops the entries from loading and starting, so that the journal below holds just what the
    // unload caused.
    journal.Take();

    auto operation = scenes().UnloadSceneAsync(*level);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(root);
    harness.Step();
    EXPECT_TRUE(operation->isDone());
    // A finished unload has no scene to hand out, unlike a finished load.
    EXPECT_EQ(operation->scene(), nullptr);
    EXPECT_EQ(Loaded(), (Strings{"ManagerScene"}));
    EXPECT_EQ(scenes().GetSceneByPath("Levels/Level 01.scene"), nullptr);
    EXPECT_FALSE(root);
    EXPECT_EQ(journal.Take(), (Strings{"Level 01.OnDisable", "Level 01.OnDestroy"}));
    harness.Step(2);
}

// The single load frees the old scene before the unload comes up; the scene
// loaded in its place (perhaps at the same address) must stay.
TEST_F(SceneTest, AnUnloadQueuedBehindASingleLoadLeavesTheNewSceneAlone) {
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    harness.Step();
    Scene* manager = scenes().GetSceneByName("ManagerScene");
    scenes().LoadSceneAsync("Level 01", LoadSceneMode::Single);
    // manager still points to a loaded scene here because the single load is only queued; after
    // the step it must not be used.
    auto unload = scenes().UnloadSceneAsync(*manager);
    harness.Step();
    // The unload counts as done even though its scene was already gone when its turn came.
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(Loaded(), (Strings{"Level 01"}));
}

TEST_F(SceneTest, UnloadingTheActiveScenePassesActivityToTheFirstLoaded) {
    scenes().LoadSceneAsync("Level 01", LoadSceneMode::Additive);
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    scenes().LoadSceneAsync("Level 02", LoadSceneMode::Additive);
    harness.Step();
    // Level 01 was loaded first and so is active; of the two scenes left, ManagerScene was loaded
    // earlier.
    scenes().UnloadSceneAsync("Level 01");
    harness.Step();
    EXPECT_EQ(scenes().GetActiveScene()->name(), "ManagerScene");
}

TEST_F(SceneTest, ScenesAreFoundByPathAndByName) {
    scenes().LoadSceneAsync("Levels/Level 01.scene", LoadSceneMode::Additive);
    harness.Step();
    Scene* byPath = scenes().GetSceneByPath("Levels/Level 01.scene");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->name(), "Level 01");
    EXPECT_EQ(byPath->path(), "Levels/Level 01.scene");
    EXPECT_EQ(scenes().GetSceneByName("Level 01"), byPath);
    EXPECT_EQ(scenes().GetSceneByPath("Level 01"), nullptr) << "a name is not a path";
    EXPECT_EQ(scenes().GetSceneByName("Level 02"), nullptr);
}

TEST_F(SceneTest, ObjectsCreatedAtRunTimeJoinTheActiveScene) {
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    scenes().LoadSceneAsync("Level 01", LoadSceneMode::Additive);
    harness.Step();
    Scene* level = scenes().GetSceneByName("Level 01");
    EXPECT_TRUE(scenes().SetActiveScene(*level));
    GameObject* spawned = GameObject::Create("spawned");
    EXPECT_EQ(spawned->scene(), level);
    // A new object goes to the end of the root list, behind the root made by the builder.
    EXPECT_EQ(level->GetRootGameObjects().back(), spawned);

    const Engine::Ref<GameObject> ref(spawned);
    scenes().UnloadSceneAsync(*level);
    harness.Step();
    EXPECT_FALSE(ref) << "it went with its scene";
}

TEST_F(SceneTest, AnUnloadedSceneCannotBecomeActive) {
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    harness.Step();
    Scene* manager = scenes().GetActiveScene();
    // A scene built by hand is unknown to the manager, so the call returns false and the active
    // scene stays.
    Scene detached("Elsewhere", 99);
    EXPECT_FALSE(scenes().SetActiveScene(detached));
    EXPECT_EQ(scenes().GetActiveScene(), manager);
}

TEST_F(SceneTest, LoadedListenersHearEveryLoadWithItsMode) {
    Strings heard;
    scenes().AddSceneLoadedListener([&](Scene& scene, LoadSceneMode mode) {
        // Name and mode are joined into one string, so a single comparison checks the order, the
        // mode and that each load is reported once.
        heard.push_back(scene.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
    });
    scenes().LoadSceneAsync("ManagerScene", LoadSceneMode::Additive);
    harness.Step();
    scenes().LoadSceneAsync("Level 01", LoadSceneMode::Single);
    harness.Step();
    EXPECT_EQ(heard, (Strings{"ManagerScene:additive", "Level 01:single"}));
}

}  // namespace
