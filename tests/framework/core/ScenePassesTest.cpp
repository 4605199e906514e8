/*
 * Exercises two initialisation passes. ZuMonoBehaviour::Initialize calls components by ascending
 * priorityLevel, inactive ones included, while LevelInitializableCheck calls the active components
 * on and below its own object. Test components append their object's name to a vector, so the
 * order of names is the order of calls. Their log pointer has to be set before a pass runs,
 * because the callbacks dereference it unchecked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/IInitializable.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/core/ZuMonoBehaviour.h"

namespace {

using Zu::Managers::Game::ZuMonoBehaviour;
using Log = std::vector<std::string>;

struct Mono : ZuMonoBehaviour {
    void OnSceneLoadComplete() override { log->push_back(gameObject().name()); }
    Log* log = nullptr;
};

// Restores the pass's static switch and the log sink after each test.
class ZuMonoPass : public ::testing::Test {
protected:
    ~ZuMonoPass() override {
        ZuMonoBehaviour::setLog(false);
        // The capturing sink refers to this fixture, so it is replaced in the destructor body,
        // before the members it writes to are destroyed.
        Engine::Log::SetSink(previousSink);
    }

    Mono* Add(const std::string& name, int priority) {
        auto* mono = Engine::GameObject::Create(name)->AddComponent<Mono>();
        mono->priorityLevel = priority;
        mono->log = &calls;
        return mono;
    }

    void CaptureLog() {
        previousSink = Engine::Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    Engine::World world;
    // Filled by the components themselves, whereas lines receives the text written to the engine
    // log.
    Log calls;
    Log lines;
    Engine::Log::Sink previousSink;
};

TEST_F(ZuMonoPass, CallsEveryComponentInAscendingPriorityInactiveOnesToo) {
    // Added as 5, -2, 0, so that creation order differs from the sorted order -2, 0, 5.
    Add("five", 5);
    Add("minus two", -2);
    Add("hidden zero", 0)->gameObject().SetActive(false);
    ZuMonoBehaviour::Initialize();
    EXPECT_EQ(calls, (Log{"minus two", "hidden zero", "five"}));
    ASSERT_EQ(ZuMonoBehaviour::SceneMonos.size(), 3u);
    EXPECT_EQ(ZuMonoBehaviour::SceneMonos.front()->priorityLevel, -2);
}

TEST_F(ZuMonoPass, LogsOneExactLinePerComponentWhenLoggingIsOn) {
    Add("Level1", 3);
    CaptureLog();
    // This pass runs with the switch untouched, so the single line expected at the end comes from
    // the second pass alone.
    ZuMonoBehaviour::Initialize();
    EXPECT_TRUE(lines.empty()) << "logging is off by default";
    ZuMonoBehaviour::setLog(true);
    ZuMonoBehaviour::Initialize();
    EXPECT_EQ(lines, (Log{"Initializing :... Level1-Priority:3"}));
}

struct Part : Engine::Behaviour, Zu::Managers::IInitializable {
    void Initialize() override { log->push_back(gameObject().name()); }
    Log* log = nullptr;
};

TEST(LevelInitializableCheck, InitialisesActiveComponentsBelowItInHierarchyOrder) {
    Engine::World world;
    Log calls;
    auto add = [&](const std::string& name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        object->AddComponent<Part>()->log = &calls;
        return object;
    };
    Engine::GameObject* root = add("root", nullptr);
    auto* check = root->AddComponent<Zu::Managers::LevelInitializableCheck>();
    Engine::GameObject* board = add("board", root);
    // Tells depth-first from breadth-first order: a breadth-first walk would reach rules before
    // this child.
    add("board child", board);
    add("hidden", root)->SetActive(false);
    add("rules", root);
    add("outside", nullptr);

    check->LevelInitialized();
    EXPECT_EQ(calls, (Log{"root", "board", "board child", "rules"}));
}

}  // namespace
