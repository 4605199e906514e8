/*
 * Looks objects up by name or tag in a walk over the active objects; the callback's return value
 * says whether to go on, so the single lookups stop at their first match and give null when there
 * is none.
 */
#include "engine/core/Query.h"

namespace Engine {

GameObject* FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    VisitActiveObjects([&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitActiveObjects([&](GameObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitActiveObjects([&](GameObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        return true;
    });
    return out;
}

}  // namespace Engine
