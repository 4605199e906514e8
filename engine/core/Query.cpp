#include "engine/core/Query.h"

namespace Engine {

namespace {
// Visits active objects in hierarchy order while visit returns true.
template <typename Visit>
bool VisitObjects(GameObject& object, Visit& visit) {
    if (object.IsDestroyed() || !object.activeSelf()) return true;
    if (!visit(object)) return false;
    for (Transform* child : object.transform().children())
        if (!VisitObjects(child->gameObject(), visit)) return false;
    return true;
}

template <typename Visit>
void VisitAllObjects(Visit visit) {
    SceneManager& scenes = World::Current().scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
        for (GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
            if (!VisitObjects(*root, visit)) return;
}
}  // namespace

GameObject* FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    VisitAllObjects([&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitAllObjects([&](GameObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitAllObjects([&](GameObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        return true;
    });
    return out;
}

}  // namespace Engine
