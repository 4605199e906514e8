/*
 * Checks how a singleton component is found, created and reused within one world. Each test builds
 * its own Engine::World first, because the objects and the search live in it, and then compares
 * the pointers that Probe::Instance() returns. Switching an object off shows whether a search ran:
 * the search passes over inactive objects, so getting an inactive instance back means the stored
 * pointer was used.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"
#include "framework/core/MonoSingleton.h"

namespace TwirlTests {

// Both the namespace and the class name appear in the created object's name, so renaming either
// breaks the expected string.
class Probe : public Zu::Utility::MonoSingleton<Probe> {};

}  // namespace TwirlTests

namespace {

using TwirlTests::Probe;

TEST(MonoSingleton, FirstAccessCreatesANamedObjectAndLaterOnesReuseIt) {
    Engine::World world;
    Probe* first = Probe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "TwirlTests.Probe (Singleton)");
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<Probe>(true).size(), 1u);
}

TEST(MonoSingleton, FindsAnActiveInstanceBeforeCreatingOne) {
    Engine::World world;
    // Created before the placed one and then hidden, so a search that accepted inactive objects
    // could return this one instead.
    Engine::GameObject::Create("Hidden")->AddComponent<Probe>()->gameObject().SetActive(false);
    Probe* placed = Engine::GameObject::Create("Placed")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), placed);
}

TEST(MonoSingleton, KeepsItsInstanceWithoutSearchingWhileNothingDied) {
    Engine::World world;
    Probe* created = Probe::Instance();
    created->gameObject().SetActive(false);
    EXPECT_EQ(Probe::Instance(), created);
}

// Once a Probe died (or the application quit), every access searches again
// until a fresh creation; an instance found by the search does not end that.
class AfterShutDown : public ::testing::TestWithParam<bool> {
protected:
    void ShutDown(Probe& probe) {
        if (GetParam()) {
            Engine::Destroy(&probe.gameObject());
            world.Frame(1.0f / 60);
        } else {
            world.Quit();
        }
    }
    Engine::World world;
};

TEST_P(AfterShutDown, EveryAccessSearchesUntilOneIsCreated) {
    Probe* dying = Probe::Instance();
    Probe* other = Engine::GameObject::Create("Other")->AddComponent<Probe>();
    ShutDown(*dying);
    // After a quit the first instance still exists and is active, so it is hidden to leave the
    // other one as the only match.
    if (!GetParam()) dying->gameObject().SetActive(false);

    EXPECT_EQ(Probe::Instance(), other) << "found by the search";
    other->gameObject().SetActive(false);
    Probe* fresh = Probe::Instance();
    EXPECT_NE(fresh, other) << "searched again and found nothing active";
    EXPECT_EQ(fresh->gameObject().name(), "TwirlTests.Probe (Singleton)");
    // A search would now miss this object and create another, so getting it back proves that no
    // search ran.
    fresh->gameObject().SetActive(false);
    EXPECT_EQ(Probe::Instance(), fresh) << "creation ended the searching";
}

INSTANTIATE_TEST_SUITE_P(DestroyOrQuit, AfterShutDown, ::testing::Values(true, false));

}  // namespace
