#include "engine/rx/Owner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

Owner::Owner(const Component& component)
    : life_(component.LifeOf()), component_(&component), disableCount_(component.DisableCount()) {}

Owner::Owner(const GameObject& object) : life_(object.LifeOf()), object_(&object) {}

bool Owner::Alive() const {
    if (!component_ && !object_) return true;
    // The life token comes first: once it has expired the pointers dangle.
    if (life_.expired()) return false;
    if (component_) return component_->DisableCount() == disableCount_;
    return !object_->IsDestroyed();
}

}  // namespace Engine
