/*
 * Checks how objects and components leave the world: through Destroy, which marks at once and
 * removes at the end of the frame, through DestroyImmediate, which finishes before it returns, and
 * through the teardown of the World itself. Probe components write their lifecycle calls to a
 * Journal, while Ref handles tell whether their target still exists. Tests that compare the order
 * of calls first step a frame and empty the journal, so that what they read afterwards comes from
 * the destruction alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/Harness.h"

using Engine::GameObject;
using Engine::Ref;
using Strings = std::vector<std::string>;

namespace {

class DestroyTest : public ::testing::Test {
protected:
    // Keeps the per-frame calls out of the journal; otherwise the Update of a surviving probe
    // would appear among the destruction calls being compared.
    DestroyTest() { journal.recordFrames = false; }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        object->SetActive(active);
        object->AddComponent<Probe>(journal, name);
        return object;
    }

    // Declared first: the World's teardown still writes to it.
    Journal journal;
    Engine::Harness harness;
};

TEST_F(DestroyTest, DestroyMarksAtOnceAndRemovesAtTheEndOfTheFrame) {
    GameObject* victim = Make("victim");
    GameObject* child = Make("child", victim);
    GameObject* killer = Make("killer");
    // The handles do not keep their targets alive: they test true while the object exists and
    // false once it has been removed, when the raw pointers may no longer be used.
    const Ref<GameObject> victimRef(victim);
    const Ref<GameObject> childRef(child);
    const Ref<Probe> probeRef(victim->GetComponent<Probe>());
    harness.Step();
    journal.Take();

    bool checkedInFrame = false;
    // The checks run inside an Update, the only place in this test from which the state between
    // the mark and the removal can be seen.
    killer->GetComponent<Probe>()->onUpdate = [&] {
        // The killer goes on updating in later frames, when victim and child point to removed
        // objects, so the body must run only once.
        if (checkedInFrame) return;
        checkedInFrame = true;
        Engine::Destroy(victim);
        EXPECT_TRUE(victim->IsDestroyed());
        EXPECT_TRUE(child->IsDestroyed()) << "the subtree dies with its root";
        EXPECT_TRUE(victimRef) << "the object itself stays until the end of the frame";
        EXPECT_EQ(Engine::FindGameObject("victim"), nullptr);
        EXPECT_EQ(Engine::FindObjectsOfType<Probe>(true).size(), 1u) << "only the killer is still found";
        EXPECT_TRUE(journal.entries.empty()) << "OnDisable and OnDestroy wait for the end of the frame";
    };
    harness.Step();

    ASSERT_TRUE(checkedInFrame);
    // The whole subtree gets OnDisable before the first OnDestroy, and the parent comes before the
    // child in both rounds.
    EXPECT_EQ(journal.Take(), (Strings{"victim.OnDisable", "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(victimRef.Get(), nullptr);
    harness.Step(2);  // the loop must not touch what is gone
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(DestroyTest, ADestroyedRootLeavesItsScene) {
    GameObject* victim = Make("victim");
    Engine::Scene* scene = victim->scene();
    ASSERT_NE(scene, nullptr);
    Engine::Destroy(victim);
    harness.Step();
    // Compared by name because victim no longer points to a living object after the step.
    for (GameObject* root : scene->GetRootGameObjects()) EXPECT_NE(root->name(), "victim");
}

TEST_F(DestroyTest, DestroyImmediateRunsEverythingBeforeItReturns) {
    GameObject* parent = Make("parent");
    GameObject* victim = Make("victim", parent);
    Make("inner", victim);
    const Ref<GameObject> victimRef(victim);
    const Ref<Probe> probeRef(victim->GetComponent<Probe>());
    harness.Step();
    journal.Take();

    Engine::DestroyImmediate(victim);
    // No frame has run since the call, so these entries come from DestroyImmediate itself, in the
    // same two rounds that Destroy uses at the end of a frame.
    EXPECT_EQ(journal.Take(), (Strings{"victim.OnDisable", "inner.OnDisable", "victim.OnDestroy", "inner.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(parent->transform().childCount(), 0u);
    harness.Step(2);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(DestroyTest, DestroyImmediateOfARootTakesItOutOfTheScene) {
    GameObject* keep = Make("keep");
    GameObject* victim = Make("victim");
    // Read before the destruction, since the victim cannot be asked for its scene afterwards.
    Engine::Scene* scene = victim->scene();
    Engine::DestroyImmediate(victim);
    EXPECT_EQ(scene->GetRootGameObjects(), (std::vector<GameObject*>{keep}));
    EXPECT_EQ(Engine::FindObjectsOfType<Probe>(true).size(), 1u);
}

struct DestroyCase {
    const char* what;
    bool active;
    bool enabled;
    Strings expected;
};

// Adds parameters to the plain fixture, so the journal and the harness are shared with the tests
// that take none.
class DestroyStateTest : public DestroyTest, public ::testing::WithParamInterface<DestroyCase> {};

// OnDisable only for what was enabled, OnDestroy only for what had awoken.
TEST_P(DestroyStateTest, CallsMatchWhatTheComponentHadSeen) {
    const DestroyCase& c = GetParam();
    GameObject* object = GameObject::Create("a");
    // Set before the probe is added: in the inactive case the probe then never awakes, which is
    // why no call at all is expected for it.
    object->SetActive(c.active);
    object->AddComponent<Probe>(journal, "a", c.enabled);
    const Ref<GameObject> ref(object);
    harness.Step();
    journal.Take();
    Engine::Destroy(object);
    Engine::Destroy(object);  // a second call changes nothing
    harness.Step();
    EXPECT_EQ(journal.Take(), c.expected);
    EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(
    States, DestroyStateTest,
    ::testing::Values(DestroyCase{"active and enabled", true, true, {"a.OnDisable", "a.OnDestroy"}},
                      DestroyCase{"active but disabled", true, false, {"a.OnDestroy"}},
                      DestroyCase{"never activated", false, true, {}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "active and
        // enabled" becomes "active_and_enabled".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    GameObject* object = Make("a");
    object->AddComponent<Marker>("m");
    const Ref<Probe> probeRef(object->GetComponent<Probe>());
    const Ref<GameObject> objectRef(object);
    harness.Step();
    journal.Take();

    Engine::Destroy(object->GetComponent<Probe>());
    harness.Step();
    EXPECT_EQ(journal.Take(), (Strings{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(probeRef);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    ASSERT_NE(object->GetComponent<Marker>(), nullptr);
    // Two components less the destroyed Probe leaves one, the Marker: the entry is taken out of
    // the list, not left behind as null, and the transform is not counted.
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(DestroyTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    GameObject* first = Make("first");
    GameObject* second = Make("second");
    const Ref<GameObject> secondRef(second);
    // The second object is marked while the removal of the first is already under way. A single
    // step follows, so the removal has to pick up objects added to its work as it runs.
    first->GetComponent<Probe>()->onDestroy = [&] { Engine::Destroy(second); };
    Engine::Destroy(first);
    harness.Step();
    EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, TheWorldsTeardownDestroysWhatIsLeft) {
    // Lives outside the block because the probe writes its OnDestroy here when the local harness
    // goes at the closing brace.
    Journal outliving;
    {
        // A second harness beside the fixture's: objects created while it lives belong to its
        // World and end with it.
        Engine::Harness local;
        GameObject::Create("left")->AddComponent<Probe>(outliving, "left");
        local.Step();
    }
    EXPECT_EQ(outliving.Count("left.OnDestroy"), 1);
}

// Teardown runs OnDisable and OnDestroy like any other destruction, so those
// may still use the world: queries, the scenes, even new objects.
TEST_F(DestroyTest, OnDestroyAtTeardownMayStillUseTheWorld) {
    // Shows that the callback really ran: a check placed only inside it would pass unnoticed if
    // teardown never called it.
    int found = 0;
    {
        // Declared before the harness and so destroyed after it, which leaves the probe a journal
        // to write to during teardown.
        Journal teardown;
        Engine::Harness local;
        GameObject::Create("other")->AddComponent<Marker>("other");
        auto* probe = GameObject::Create("a")->AddComponent<Probe>(teardown, "a");
        probe->onDestroy = [&] {
            // The Marker may or may not be gone by now, so both 0 and 1 are accepted; what counts
            // is that the query works at this point.
            found += Engine::FindObjectsOfType<Marker>(true).size() <= 1 ? 1 : 0;
            Engine::World::Current().scenes().GetActiveScene();
        };
        local.Step();
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
