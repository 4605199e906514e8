#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Engine {

Collider::~Collider() {
    // Objects torn down with their World skip OnDisable; leave anyway.
    if (physics_) physics_->Remove(*this);
}

int Collider::layer() const { return gameObject().layer(); }

const std::string& Collider::tag() const { return gameObject().tag(); }

Collider::Placement Collider::WorldPlacement() const {
    // Composed level by level as 3x3 and offset: queries ask for every
    // collider's shape, and full 4x4 products cost several times more.
    Placement world;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        glm::mat3 local = glm::mat3_cast(t->localRotation());
        for (int k = 0; k < 3; ++k) local[k] *= t->localScale()[k];
        world.translation = local * world.translation + t->localPosition();
        world.linear = local * world.linear;
    }
    return world;
}

void Collider::OnEnable() { World::Current().physics().Add(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (trigger) listeners_.reserve(kTriggerListeners);
}

Collider::ListenerId Collider::AddTriggerEnterListener(TriggerCallback callback) {
    const ListenerId id = nextListenerId_++;
    listeners_.push_back({id, std::move(callback)});
    return id;
}

void Collider::RemoveTriggerEnterListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it != listeners_.end()) listeners_.erase(it);
}

void Collider::NotifyTriggerEnter(Collider& other) {
    // Walk by id rather than index: callbacks may add or remove listeners.
    // Each runs out of its slot, so removing itself cannot end it mid-call.
    const std::weak_ptr<LifeToken> life = LifeOf();
    const std::weak_ptr<LifeToken> otherLife = other.LifeOf();
    const ListenerId end = nextListenerId_;
    ListenerId last = 0;
    while (!life.expired() && !otherLife.expired()) {
        auto next = std::find_if(listeners_.begin(), listeners_.end(),
                                 [last](const Listener& l) { return l.id > last; });
        if (next == listeners_.end() || next->id >= end) return;
        last = next->id;
        TriggerCallback callback;
        callback.swap(next->callback);
        if (!callback) continue;
        callback(other);
        if (life.expired()) return;  // destroyed inside: listeners_ is gone
        Restore(last, callback);
    }
}

void Collider::Restore(ListenerId id, TriggerCallback& callback) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it != listeners_.end()) it->callback.swap(callback);
}

}  // namespace Engine
