/*
 * Drives one small tree through a chain of activations, deactivations and moves, and after each
 * change compares the activeInHierarchy of two of its objects with the expected value. The cases
 * are one sequence, not independent ones: each starts from the state the one before it left, so
 * adding, removing or reordering a row changes what the later rows must expect.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/Harness.h"

namespace {

using Engine::GameObject;

// activeInHierarchy is kept, not walked: every way an object or one of its
// parents turns on or off, or moves under another, must reach it.
TEST(ActiveInHierarchy, FollowsEveryChangeOfAnObjectOrItsParents) {
    Engine::Harness harness;
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    GameObject* other = GameObject::Create("Other");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool middleActive, leafActive;
    };
    // The move to the other root is the row that separates the two objects: the middle is still
    // off, so it stays false, while the leaf now depends on an active parent and turns true.
    const std::vector<Case> cases = {
        {"the root turned off", [&] { root->SetActive(false); }, false, false},
        {"a child made under an inactive parent", [&] { GameObject::Create("Late", &leaf->transform()); }, false, false},
        {"the root back on", [&] { root->SetActive(true); }, true, true},
        {"the middle off", [&] { middle->SetActive(false); }, false, false},
        {"the leaf moved to an active root", [&] { leaf->transform().SetParent(&other->transform(), false); }, false, true},
        {"the new parent off", [&] { other->SetActive(false); }, false, false},
        {"the leaf back under the inactive middle", [&] { leaf->transform().SetParent(&middle->transform(), true); },
         false, false},
        {"the middle moved to the top level", [&] { middle->transform().SetParent(nullptr, false); }, false, false},
        {"the middle on again", [&] { middle->SetActive(true); }, true, true},
        {"the leaf itself off", [&] { leaf->SetActive(false); }, true, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(middle->activeInHierarchy(), c.middleActive) << c.what;
        EXPECT_EQ(leaf->activeInHierarchy(), c.leafActive) << c.what;
        // The leaf has no children in the first case, so nothing is checked here; from the second
        // on it has "Late", which is never turned off itself and so must match the leaf.
        for (Engine::Transform* child : leaf->transform().children())
            EXPECT_EQ(child->gameObject().activeInHierarchy(), c.leafActive) << c.what << ": the leaf's child";
    }
}

}  // namespace
