#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Zu::Extensions {

class ComponentExtension {
public:
    // The active T components of the component's object and below, in
    // hierarchy order, without the first one (taken to be the object's own).
    template <typename T>
    static std::vector<T*> GetComponentsInChildrensWithoutParent(const Engine::Component& component) {
        std::vector<T*> found = component.gameObject().GetComponentsInChildren<T>(false);
        if (!found.empty()) found.erase(found.begin());
        return found;
    }
};

}  // namespace Zu::Extensions
