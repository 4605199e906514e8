/*
 * Builds an object from a template inside a construction bracket, so that its components wake only
 * once the root is filled and placed.
 */
#include "engine/core/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

GameObject* Instantiate(const Template& prefab, Transform* parent) {
    // This is a world placement: even under a parent the root lands at the world origin.
    return Instantiate(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
}

GameObject* Instantiate(const Template& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World& world = World::Current();
    world.BeginConstruction();
    GameObject* root = GameObject::Create(prefab.name, parent);
    if (prefab.build) prefab.build(*root);
    // Placed after the build, so these values replace a position or rotation the build function
    // gave the root; its scale stays.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    world.EndConstruction();
    return root;
}

}  // namespace Engine
