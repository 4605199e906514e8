/*
 * Decides when a component's lifecycle calls run. Changes to the enabled flag or the owner's
 * active state end in Refresh, which compares the wanted state with the last one notified and
 * calls only what differs; Start waits for RunStartIfDue.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Component::Component() : life_(std::make_shared<LifeToken>()) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabledSelf(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_) return;
    if (kinds_ & (ComponentKind::Canvas | ComponentKind::LayoutGroup)) owner_->world_.LayoutChanged();
    if (kinds_ & (ComponentKind::Graphic | ComponentKind::CanvasGroup | ComponentKind::Mask))
        owner_->world_.InterfaceLookChanged();
    Refresh();
}

void Component::Refresh() {
    if (destroyed_) return;
    const bool active = owner_->activeInHierarchy();
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have destroyed the component or deactivated its owner.
        if (destroyed_ || !owner_->activeInHierarchy()) return;
    }
    const bool wanted = active && enabled_;
    if (wanted == enabledNotified_) return;
    // Recorded before the call, so an OnEnable that disables its own component gets a matching
    // OnDisable from the nested Refresh.
    enabledNotified_ = wanted;
    if (wanted) {
        if (!started_) owner_->world_.QueueStart(*this);
        OnEnable();
    } else {
        ++disableCount_;
        OnDisable();
    }
}

void Component::RunStartIfDue(std::uint64_t frame) {
    // A component created in frame 5 can start in frame 6 at the earliest.
    if (started_ || createdFrame_ >= frame || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
}

}  // namespace Engine
