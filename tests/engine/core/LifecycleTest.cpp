/*
 * Pins down which lifecycle calls a component receives, and in what order, as its object is built,
 * activated, disabled, moved, stepped through frames and told to quit. Probe components write
 * their calls to a shared Journal, and a test acts on the tree or runs frames, then compares the
 * entries. Take hands back what was recorded and empties the journal, so each comparison covers
 * only the calls since the one before. Frame calls depend on the time that has passed, so the
 * number of steps run before a comparison matters.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/Harness.h"

using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        // Comes before the probe is added: on an object that is still active, adding the component
        // would awake it at once, and tests that start from an inactive object would find entries
        // already written.
        object->SetActive(active);
        object->AddComponent<Probe>(journal, name);
        return object;
    }

    // Declared first: the World's teardown still writes to it.
    Journal journal;
    Engine::Harness harness;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunWhileAnActiveObjectIsBuilt) {
    // No frame is run in this test, so both calls must come from adding the component to an active
    // object.
    Make("a");
    EXPECT_EQ(journal.Take(), (Strings{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, StartWaitsForTheNextFrameThenPrecedesTheFrameCalls) {
    Make("a");
    journal.Take();
    // Uses Frame rather than the harness's Step, whose 1/60 s is shorter than a fixed step and
    // would leave FixedUpdate out of the first frame.
    harness.world().Frame(Engine::Time::kFixedDeltaTime);  // exactly one fixed step fits
    EXPECT_EQ(journal.Take(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    harness.world().Frame(Engine::Time::kFixedDeltaTime);
    EXPECT_EQ(journal.Take(), (Strings{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectSpawnedDuringUpdateStartsInTheFollowingFrame) {
    GameObject* spawner = Make("spawner");
    bool spawned = false;
    // The flag lives outside the hook so that only the first Update spawns; without it each later
    // frame would add another child.
    spawner->GetComponent<Probe>()->onUpdate = [&] {
        if (!spawned) Make("child");
        spawned = true;
    };
    harness.Step();  // 1/60 s: no fixed step yet
    // The child awakes in the middle of the spawner's Update. The LateUpdate pass comes after
    // that, yet the child is not in it, because it has not started.
    EXPECT_EQ(journal.Take(), (Strings{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                                       "child.Awake", "child.OnEnable", "spawner.LateUpdate"}));
    harness.Step();  // 2/60 s: the first fixed step
    // The child's Start comes before all passes of the frame, and in each pass the child follows
    // the spawner, which was created first.
    EXPECT_EQ(journal.Take(), (Strings{"child.Start", "spawner.FixedUpdate", "child.FixedUpdate", "spawner.Update",
                                       "child.Update", "spawner.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeAndStartRunOnceAcrossActivationCycles) {
    GameObject* a = Make("a");
    harness.Step();
    for (int i = 0; i < 3; ++i) {
        a->SetActive(false);
        a->SetActive(true);
        harness.Step();
    }
    EXPECT_EQ(journal.Count("a.Awake"), 1);
    EXPECT_EQ(journal.Count("a.Start"), 1);
    // One OnEnable from the creation and one from each of the three cycles make 4; the cycles
    // alone give the 3 OnDisable calls.
    EXPECT_EQ(journal.Count("a.OnEnable"), 4);
    EXPECT_EQ(journal.Count("a.OnDisable"), 3);
}

TEST_F(LifecycleTest, SettingTheSameActiveStateAgainCallsNothing) {
    GameObject* a = Make("a");
    journal.Take();
    a->SetActive(true);
    // The only real change of the three calls: the one before repeats the state the object was
    // made with, and the one after repeats this one.
    a->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(journal.Take(), (Strings{"a.OnDisable"}));
}

// root
// ├── a
// ├── b (inactive)
// │   └── b1
// └── c
// The whole tree starts below an inactive root, so nothing has awoken yet.
TEST_F(LifecycleTest, ActivatingAndDeactivatingAParentSkipsItsInactiveChildren) {
    GameObject* root = Make("root", nullptr, false);
    Make("a", root);
    GameObject* b = Make("b", root, false);
    // Active itself, but held back by b, so it has to follow b and not the root alone.
    Make("b1", b);
    Make("c", root);
    ASSERT_TRUE(journal.entries.empty()) << "nothing awakes below an inactive root";

    struct Action {
        const char* what;
        std::function<void()> run;
        Strings expected;
    };
    // The rows run in order on the same tree, each from the state the previous one left.
    // Activating b below the inactive root records nothing, but it is why b and b1 awake in the
    // next row, between a and c, while a and c, which awoke in the first row, get only OnEnable.
    const Action actions[] = {
        {"activate root", [&] { root->SetActive(true); },
         {"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}},
        {"deactivate root", [&] { root->SetActive(false); }, {"root.OnDisable", "a.OnDisable", "c.OnDisable"}},
        {"activate b below the inactive root", [&] { b->SetActive(true); }, {}},
        {"activate root again", [&] { root->SetActive(true); },
         {"root.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable", "b1.Awake", "b1.OnEnable", "c.OnEnable"}},
        {"deactivate b alone", [&] { b->SetActive(false); }, {"b.OnDisable", "b1.OnDisable"}},
        {"deactivate root with b inactive", [&] { root->SetActive(false); },
         {"root.OnDisable", "a.OnDisable", "c.OnDisable"}},
    };
    for (const Action& action : actions) {
        // Each action is followed by a Take, so calls made by one row cannot leak into the
        // comparison of the next.
        action.run();
        EXPECT_EQ(journal.Take(), action.expected) << action.what;
    }
}

TEST_F(LifecycleTest, ChildrenOfAnInactiveParentNeitherStartNorUpdate) {
    GameObject* root = Make("root", nullptr, false);
    Make("child", root);
    // These frames advance the clock without starting anything, so both Starts are still due when
    // the root is turned on.
    harness.Step(3);
    EXPECT_TRUE(journal.entries.empty());
    root->SetActive(true);
    journal.Take();
    harness.Step();  // the fourth frame, with one fixed step
    // Each pass covers both objects before the next pass begins, and both Starts come ahead of the
    // first FixedUpdate.
    EXPECT_EQ(journal.Take(), (Strings{"root.Start", "child.Start", "root.FixedUpdate", "child.FixedUpdate",
                                       "root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledBehaviourAwakesButWaitsForEnableBeforeStartAndUpdate) {
    GameObject* object = GameObject::Create("a");
    // The last argument creates the probe disabled. Awake depends on the object being active, not
    // on the component being enabled, so it runs here without an OnEnable.
    auto* probe = object->AddComponent<Probe>(journal, "a", false);
    EXPECT_EQ(journal.Take(), (Strings{"a.Awake"}));
    EXPECT_FALSE(probe->isActiveAndEnabled());

    harness.Step(2);
    EXPECT_TRUE(journal.entries.empty()) << "a disabled behaviour gets no frame calls";

    probe->SetEnabled(true);
    // Enabling calls OnEnable at once, but Start waits for the next frame, as it does for a new
    // component.
    EXPECT_EQ(journal.Take(), (Strings{"a.OnEnable"}));
    harness.Step();  // the third frame, with one fixed step
    EXPECT_EQ(journal.Take(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    probe->SetEnabled(false);
    // Repeats the state just set and must add no second OnDisable.
    probe->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Strings{"a.OnDisable"}));
    harness.Step();
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(LifecycleTest, EnablingABehaviourOnAnInactiveObjectWaitsForTheObject) {
    GameObject* object = Make("a", nullptr, false);
    auto* probe = object->GetComponent<Probe>();
    // Off and on again ends enabled, with nothing recorded, since the probe has not awoken.
    // Activating the object then gives one Awake and one OnEnable, not one for each toggle.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    EXPECT_TRUE(journal.entries.empty());
    object->SetActive(true);
    EXPECT_EQ(journal.Take(), (Strings{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisableCountFollowsEveryOnDisable) {
    GameObject* object = Make("a");
    auto* probe = object->GetComponent<Probe>();
    object->SetActive(false);
    object->SetActive(true);
    // The count covers both ways of being disabled: once through the object above and once through
    // the component here, which makes 2.
    probe->SetEnabled(false);
    EXPECT_EQ(probe->DisableCount(), 2u);
}

TEST_F(LifecycleTest, ObjectsBuiltInsideAConstructionAwakeOnlyAfterIt) {
    Engine::World& world = harness.world();
    // Constructions nest. The depth goes to 1 here and to 2 at the inner call; the first
    // EndConstruction brings it back to 1, so calls are still held, and only the second releases
    // them.
    world.BeginConstruction();
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    // Components added child first: the parent must still awake first.
    child->AddComponent<Probe>(journal, "child");
    root->AddComponent<Probe>(journal, "root");
    world.BeginConstruction();
    GameObject::Create("nested")->AddComponent<Probe>(journal, "nested");
    world.EndConstruction();
    EXPECT_TRUE(journal.entries.empty()) << "calls wait for the outermost EndConstruction";
    world.EndConstruction();
    // The order follows the hierarchy and not the order in which the components were added: the
    // root comes before its child, and "nested", a root created later, comes last.
    EXPECT_EQ(journal.Take(),
              (Strings{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "nested.Awake", "nested.OnEnable"}));
}

// Reads its authored value in Awake, as game components do.
class Authored : public Engine::Component {
public:
    int value = 0;
    // Starts at -1 to keep the outcomes apart: 7 means Awake ran after the value was set, 0 that
    // it ran too early, and -1 that it did not run.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, ATemplateIsFullyBuiltBeforeAnyAwake) {
    const Engine::Template prefab{"Prefab", [&](GameObject& root) {
                                      root.AddComponent<Probe>(journal, "root");
                                      // The value is set only after AddComponent has returned. If
                                      // Awake ran inside that call, as it does for an active
                                      // object outside a construction, it would still see 0.
                                      root.AddComponent<Authored>()->value = 7;
                                      GameObject* child = GameObject::Create("child", &root.transform());
                                      child->AddComponent<Probe>(journal, "child");
                                      EXPECT_TRUE(journal.entries.empty()) << "no call during the build";
                                  }};
    // The test opens no construction of its own, so holding the calls back until the builder has
    // returned is the work of Instantiate.
    GameObject* instance = Engine::Instantiate(prefab);
    EXPECT_EQ(instance->name(), "Prefab");
    EXPECT_EQ(instance->GetComponent<Authored>()->seenInAwake, 7);
    EXPECT_EQ(journal.Take(), (Strings{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ATemplateBuiltBelowAnInactiveParentAwakesWhenItIsActivated) {
    GameObject* holder = Make("holder", nullptr, false);
    const Engine::Template prefab{"Prefab", [&](GameObject& root) { root.AddComponent<Probe>(journal, "item"); }};
    // The end of the build is not enough to awake the item here, because its parent is inactive;
    // the calls stay due until the holder is activated, and then follow the holder's own.
    Engine::Instantiate(prefab, &holder->transform());
    EXPECT_TRUE(journal.entries.empty());
    holder->SetActive(true);
    EXPECT_EQ(journal.Take(), (Strings{"holder.Awake", "holder.OnEnable", "item.Awake", "item.OnEnable"}));
}

TEST_F(LifecycleTest, AnObjectRemovedDuringItsBuildNeverAwakes) {
    const Engine::Template prefab{"Prefab", [&](GameObject& root) {
                                      root.AddComponent<Probe>(journal, "root");
                                      GameObject* scaffold = GameObject::Create("scaffold", &root.transform());
                                      scaffold->AddComponent<Probe>(journal, "scaffold");
                                      // The scaffold's Awake is still being held when it is
                                      // removed, so it must be dropped with it. Having never
                                      // awoken, the scaffold gets no OnDisable or OnDestroy
                                      // either.
                                      Engine::DestroyImmediate(scaffold);
                                  }};
    GameObject* instance = Engine::Instantiate(prefab);
    EXPECT_EQ(instance->transform().childCount(), 0u);
    EXPECT_EQ(journal.Take(), (Strings{"root.Awake", "root.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject* hidden = Make("hidden", nullptr, false);
    GameObject* shown = Make("shown");
    GameObject* item = Make("item");
    journal.Take();

    // The order of the two calls is not part of the contract.
    auto sorted = [](Strings s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    // The item's own active state is not touched; it is disabled only because its new parent is
    // inactive, and moving it under an active one is enough to enable it again.
    item->transform().SetParent(&hidden->transform());
    EXPECT_EQ(sorted(journal.Take()), (Strings{"item.OnDisable", "item.OnTransformParentChanged"}));
    item->transform().SetParent(&shown->transform());
    EXPECT_EQ(sorted(journal.Take()), (Strings{"item.OnEnable", "item.OnTransformParentChanged"}));
}

TEST_F(LifecycleTest, OnTransformParentChangedReachesTheWholeMovedSubtree) {
    GameObject* target = Make("target");
    GameObject* item = Make("item");
    Make("inner", item);
    Make("off", item, false);
    journal.Take();
    // Both parents are active, so no OnEnable or OnDisable is mixed in. The inactive "off" is told
    // of the move as well, although it has never awoken.
    item->transform().SetParent(&target->transform());
    EXPECT_EQ(journal.Take(), (Strings{"item.OnTransformParentChanged", "inner.OnTransformParentChanged",
                                       "off.OnTransformParentChanged"}));
}

TEST_F(LifecycleTest, QuitCallsOnApplicationQuitOnEveryComponent) {
    Make("active");
    Make("inactive", nullptr, false);
    GameObject::Create("disabled")->AddComponent<Probe>(journal, "disabled", false);
    journal.Take();
    harness.world().Quit();
    EXPECT_TRUE(harness.world().quitting());
    // Neither an inactive object nor a disabled component is left out, and the order is that of
    // creation.
    EXPECT_EQ(journal.Take(),
              (Strings{"active.OnApplicationQuit", "inactive.OnApplicationQuit", "disabled.OnApplicationQuit"}));
}

TEST_F(LifecycleTest, RunForStopsOnceTheWorldQuits) {
    GameObject* quitter = Make("quitter");
    quitter->GetComponent<Probe>()->onUpdate = [&] {
        // The frame in which Quit is called still counts, and no fourth may begin, although the
        // second asked for below has room for many more.
        if (Engine::Time::frameCount() == 3) harness.world().Quit();
    };
    harness.RunFor(1.0);
    EXPECT_EQ(Engine::Time::frameCount(), 3u);
}

}  // namespace
