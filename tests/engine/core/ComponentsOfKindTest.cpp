/*
 * Compares the World's list of components of one kind with a walk over the loaded scenes, after
 * each of a set of hierarchy changes. Both results are reduced to the names of the owning objects,
 * so a comparison covers order as well as membership. The parameterised test reads the list before
 * the change, so that there is something to go stale, and compares again after a further frame. A
 * separate test holds the other side: moving or toggling an object must not raise the hierarchy
 * version.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

using Engine::Component;
using Engine::GameObject;
using Engine::UI::RectTransform;
using Names = std::vector<std::string>;

namespace {

constexpr std::uint32_t kKind = Engine::ComponentKind::RectTransform;

Names Owners(const std::vector<Component*>& components) {
    Names names;
    for (const Component* c : components) names.push_back(c->gameObject().name());
    return names;
}

// What a walk over the loaded scenes finds now.
Names Walked() {
    std::vector<Component*> found;
    Engine::VisitAllComponents(true, [&found](Component& c) {
        // The kind is tested as a bit, so a component that carries other bits as well still
        // counts.
        if (c.kinds() & kKind) found.push_back(&c);
        return true;
    });
    return Owners(found);
}

struct Tree {
    GameObject* a;
    GameObject* a1;
    GameObject* a2;
    GameObject* b;
    GameObject* plain;
};

GameObject* Rect(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->AddComponent<RectTransform>();
    return object;
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything;
// what they need has to come in through the harness and the tree.
struct HierarchyChange {
    const char* name;
    void (*change)(Engine::Harness& harness, Tree& w);
};

class ComponentsOfKindTest : public ::testing::TestWithParam<HierarchyChange> {
protected:
    Engine::Harness harness;
};

}  // namespace

// The kept list is read once, the hierarchy changes, and the list must be
// what a fresh walk finds, in the same order.
TEST_P(ComponentsOfKindTest, TheKeptListFollowsTheHierarchy) {
    // Registering builds nothing yet: the first expected list has no "extra", which appears only
    // in the cases that load the scene.
    harness.world().scenes().RegisterScene("Extra", [](Engine::Scene&) { Rect("extra"); });
    Tree w;
    w.a = Rect("a");
    w.a1 = Rect("a1", w.a);
    w.a2 = Rect("a2", w.a);
    w.b = Rect("b");
    w.plain = GameObject::Create("plain");
    harness.Step();
    // The order is depth first, with siblings in creation order: a, its children a1 and a2, then
    // b. The object "plain" is missing because it has no RectTransform until the ComponentAdded
    // case gives it one.
    ASSERT_EQ(Owners(harness.world().ComponentsOfKind(kKind)), (Names{"a", "a1", "a2", "b"}));

    GetParam().change(harness, w);

    const Names walked = Walked();
    EXPECT_EQ(Owners(harness.world().ComponentsOfKind(kKind)), walked);
    // Some changes finish only at the end of a frame. In ObjectDestroyed, the first comparison
    // sees a and its children merely marked, the second sees them gone.
    harness.Step();
    EXPECT_EQ(Owners(harness.world().ComponentsOfKind(kKind)), Walked());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ComponentsOfKindTest,
    ::testing::Values(
        HierarchyChange{"ComponentAdded",
                        [](Engine::Harness&, Tree& w) { w.plain->AddComponent<RectTransform>(); }},
        HierarchyChange{"ObjectCreated", [](Engine::Harness&, Tree& w) { Rect("a3", w.a); }},
        HierarchyChange{"SiblingsSwapped", [](Engine::Harness&, Tree& w) { w.a2->transform().SetAsFirstSibling(); }},
        HierarchyChange{"RootsSwapped", [](Engine::Harness&, Tree& w) { w.b->transform().SetSiblingIndex(0); }},
        HierarchyChange{"Reparented", [](Engine::Harness&, Tree& w) { w.a1->transform().SetParent(&w.b->transform()); }},
        HierarchyChange{"MadeARoot", [](Engine::Harness&, Tree& w) { w.a1->transform().SetParent(nullptr); }},
        HierarchyChange{"ObjectDestroyed", [](Engine::Harness&, Tree& w) { Engine::Destroy(w.a); }},
        HierarchyChange{"ObjectDestroyedAtOnce", [](Engine::Harness&, Tree& w) { Engine::DestroyImmediate(w.a1); }},
        HierarchyChange{"ComponentDestroyed",
                        [](Engine::Harness& h, Tree& w) {
                            // Destroy only marks the component, so this case steps a frame itself;
                            // the object a2 stays in the tree but no longer belongs in the list.
                            Engine::Destroy(w.a2->GetComponent<RectTransform>());
                            h.Step();
                        }},
        HierarchyChange{"Deactivated", [](Engine::Harness&, Tree& w) { w.a->SetActive(false); }},
        HierarchyChange{"SceneLoaded",
                        [](Engine::Harness& h, Tree&) {
                            h.world().scenes().LoadSceneAsync("Extra", Engine::LoadSceneMode::Additive);
                            h.Step();
                        }},
        HierarchyChange{"SceneUnloaded",
                        [](Engine::Harness& h, Tree& w) {
                            Engine::SceneManager& scenes = h.world().scenes();
                            scenes.LoadSceneAsync("Extra", Engine::LoadSceneMode::Additive);
                            h.Step();
                            (void)h.world().ComponentsOfKind(kKind);
                            // The list was read again just before this, with both scenes loaded,
                            // so the unload has to make an up-to-date list stale rather than
                            // profit from the change the load already caused.
                            scenes.UnloadSceneAsync(*w.a->scene());
                            h.Step();
                        }}),
    [](const ::testing::TestParamInfo<HierarchyChange>& info) { return std::string(info.param.name); });

TEST(ComponentsOfKindVersionTest, MovesAndColoursLeaveTheHierarchyAlone) {
    Engine::Harness harness;
    GameObject* a = Rect("a");
    Rect("b", a);
    harness.Step();
    // Taken after a first frame, so that the creation of the two objects is not counted. The calls
    // that follow change neither which components exist nor their order.
    const std::uint64_t version = harness.world().hierarchyVersion();
    a->transform().SetLocalPosition({3, 4, 5});
    a->SetActive(false);
    a->SetActive(true);
    harness.Step(3);
    EXPECT_EQ(harness.world().hierarchyVersion(), version);
}
