#pragma once
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace Engine {

// Scene-wide queries. They walk the loaded scenes in load order and each
// scene's roots in hierarchy order, skipping destroyed objects.

template <typename Visit>
void VisitAllComponents(bool includeInactive, Visit&& visit) {
    SceneManager& scenes = World::Current().scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
        for (GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
            if (!root->VisitHierarchy(includeInactive, visit)) return;
}

// The first component of type T on an active object.
template <typename T>
T* FindObjectOfType() {
    T* found = nullptr;
    VisitAllComponents(false, [&](Component& c) {
        found = ComponentCast<T>(&c);
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitAllComponents(includeInactive, [&](Component& c) {
        if (auto* t = ComponentCast<T>(&c)) out.push_back(t);
        return true;
    });
    return out;
}

namespace Detail {
template <typename Visit>
bool VisitActiveFrom(GameObject& object, Visit& visit) {
    if (object.IsDestroyed() || !object.activeSelf()) return true;
    if (!visit(object)) return false;
    for (Transform* child : object.transform().children())
        if (!VisitActiveFrom(child->gameObject(), visit)) return false;
    return true;
}
}  // namespace Detail

// Visits active objects in hierarchy order while visit returns true.
template <typename Visit>
void VisitActiveObjects(Visit&& visit) {
    SceneManager& scenes = World::Current().scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
        for (GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
            if (!Detail::VisitActiveFrom(*root, visit)) return;
}

// Active objects only, as a player would see them.
GameObject* FindGameObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

}  // namespace Engine
