/*
 * Checks how lookups by component type, name and tag walk the object tree, and when they pass over
 * inactive objects. The fixture's helper gives each object it makes a marker labelled with the
 * object's name, so a result can be compared as a plain list of strings, in order. Type lookups
 * that go downwards run depth first, parents before children and siblings in sibling order; the
 * scene-wide ones do this scene by scene. Objects live in the world of the fixture's harness, so
 * the tests do no cleanup of their own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/Harness.h"

using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Keeps the order of found and any repeats, so a comparison checks order as well as content. T
// needs a label data member, which fits Marker but not Probe, whose label is a function.
template <typename T>
Strings Labels(const std::vector<T*>& found) {
    Strings out;
    for (const T* item : found) out.push_back(item->label);
    return out;
}

class QueryTest : public ::testing::Test {
protected:
    // A null parent makes a root object. The object is switched off before its marker is added, so
    // an inactive object gets its component while already inactive.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        object->SetActive(active);
        object->AddComponent<Marker>(name);
        return object;
    }

    // root (two markers)
    // ├── a
    // │   └── a1
    // ├── b (inactive)
    // │   └── b1
    // └── c
    void BuildTree() {
        root = Make("root");
        // One object with two components of the same type shows that a query returns both, in the
        // order they were added.
        root->AddComponent<Marker>("root#2");
        a = Make("a", root);
        Make("a1", a);
        b = Make("b", root, false);
        Make("b1", b);
        Make("c", root);
    }

    Journal journal;  // outlives the World, whose teardown writes to it
    Engine::Harness harness;
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(QueryTest, ComponentsInChildrenFollowHierarchyOrder) {
    BuildTree();
    struct Case {
        GameObject* from;
        bool includeInactive;
        Strings expected;
    };
    // From root without inactive objects, b drops out and takes b1 with it, although b1's own flag
    // is on.
    const Case cases[] = {
        {root, false, {"root", "root#2", "a", "a1", "c"}},
        {root, true, {"root", "root#2", "a", "a1", "b", "b1", "c"}},
        {b, true, {"b", "b1"}},
        {b, false, {}},  // an inactive object hides its own subtree too
    };
    for (const Case& c : cases)
        EXPECT_EQ(Labels(c.from->GetComponentsInChildren<Marker>(c.includeInactive)), c.expected)
            << c.from->name() << (c.includeInactive ? " with" : " without") << " inactive";
}

TEST_F(QueryTest, SiblingOrderChangesHierarchyOrder) {
    BuildTree();
    // The whole subtree moves: a goes behind c, and a1 still follows a directly.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Marker>(true)), (Strings{"root", "root#2", "b", "b1", "c", "a", "a1"}));
}

TEST_F(QueryTest, ComponentInChildrenIsTheFirstInHierarchyOrder) {
    BuildTree();
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->label, "root");
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->label, "a");
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(true)->label, "b");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
}

TEST_F(QueryTest, ComponentInParentStartsWithTheObjectItself) {
    GameObject* top = GameObject::Create("top");
    top->AddComponent<Probe>(journal, "top");
    GameObject* middle = Make("middle", top);
    // leaf gets no component from this test, so both lookups from it have to climb: one step for
    // Marker, two for Probe.
    GameObject* leaf = GameObject::Create("leaf", &middle->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->label, "middle");
    EXPECT_EQ(middle->GetComponentInParent<Marker>()->label, "middle");
    EXPECT_EQ(leaf->GetComponentInParent<Probe>()->label(), "top");
    EXPECT_EQ(top->GetComponentInParent<Marker>(), nullptr);
}

TEST_F(QueryTest, FindObjectOfTypeSkipsInactiveObjects) {
    Make("hidden", nullptr, false);
    GameObject* holder = Make("holder");
    Make("hiddenChild", holder, false);
    Make("shown", holder);
    EXPECT_EQ(Engine::FindObjectOfType<Marker>()->label, "holder");
    // The flag of shown stays on, but an inactive parent hides it, so no marker is left to find.
    holder->SetActive(false);
    EXPECT_EQ(Engine::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(QueryTest, FindObjectsOfTypeIncludesInactiveOnRequest) {
    Make("hidden", nullptr, false);
    GameObject* holder = Make("holder");
    Make("hiddenChild", holder, false);
    Make("shown", holder);
    EXPECT_EQ(Labels(Engine::FindObjectsOfType<Marker>(true)), (Strings{"hidden", "holder", "hiddenChild", "shown"}));
    EXPECT_EQ(Labels(Engine::FindObjectsOfType<Marker>()), (Strings{"holder", "shown"}));
}

TEST_F(QueryTest, SceneWideQueriesWalkTheScenesInLoadOrder) {
    Engine::SceneManager& scenes = harness.world().scenes();
    scenes.RegisterScene("First", [&](Engine::Scene&) { Make("first", nullptr, false); });
    scenes.RegisterScene("Second", [&](Engine::Scene&) { Make("second"); });
    scenes.LoadSceneAsync("First", Engine::LoadSceneMode::Additive);
    // Both loads are queued, and one step completes both.
    scenes.LoadSceneAsync("Second", Engine::LoadSceneMode::Additive);
    harness.Step();
    EXPECT_EQ(Labels(Engine::FindObjectsOfType<Marker>(true)), (Strings{"first", "second"}));
    // The only marker in the first scene is inactive, so the search goes on into the second.
    EXPECT_EQ(Engine::FindObjectOfType<Marker>()->label, "second");
}

TEST_F(QueryTest, FindByNameAndTagSeeActiveObjectsOnly) {
    GameObject* holder = Make("holder");
    GameObject* button = Make("Button", holder);
    GameObject* hidden = Make("Hidden", holder, false);
    GameObject* other = Make("Other");
    button->SetTag("RotateButton");
    hidden->SetTag("RotateButton");
    // Three objects share the tag; hidden is inactive, which leaves button and other, in hierarchy
    // order.
    other->SetTag("RotateButton");

    EXPECT_EQ(Engine::FindGameObject("Button"), button);
    EXPECT_EQ(Engine::FindGameObject("Hidden"), nullptr);
    EXPECT_EQ(Engine::FindGameObject("Missing"), nullptr);
    EXPECT_EQ(Engine::FindWithTag("RotateButton"), button);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("RotateButton"), (std::vector<GameObject*>{button, other}));
    EXPECT_TRUE(Engine::FindGameObjectsWithTag("SpecialCandy").empty());
    EXPECT_EQ(holder->transform().Find("Hidden"), &hidden->transform()) << "a child lookup sees inactive children";
}

TEST_F(QueryTest, TagsAndLayersBelongToTheObject) {
    GameObject* object = GameObject::Create("a");
    EXPECT_EQ(object->tag(), "Untagged");
    EXPECT_EQ(object->layer(), 0);
    object->SetTag("SpecialCandy");
    object->SetLayer(31);
    EXPECT_TRUE(object->CompareTag("SpecialCandy"));
    EXPECT_FALSE(object->CompareTag("Untagged"));
    EXPECT_EQ(object->layer(), 31);
}

}  // namespace
