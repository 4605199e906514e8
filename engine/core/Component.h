#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;

// Base of everything attached to a GameObject.
//
// Lifecycle rules (kept by World and GameObject):
// - Awake runs once, the first time the owner is active in the hierarchy
//   (at creation for an active object, else when it first becomes active).
//   Awake runs whether or not the component is enabled.
// - OnEnable / OnDisable run whenever "owner active in hierarchy and component
//   enabled" flips. On activation each component gets Awake (if due) and then
//   OnEnable before the next component; parents before children, in
//   hierarchy order. Deactivation runs OnDisable in the same order.
// - Objects built by a template or a scene builder get their Awake/OnEnable
//   only after the whole build has finished, so authored fields are set.
// - Start runs once, before the component's first FixedUpdate or Update, in a
//   frame after the one in which it was created (never in its creation frame).
// - Update, LateUpdate and FixedUpdate run only while active and enabled.
// - Destroying runs OnDisable (if it was enabled) and then OnDestroy (if it
//   had awoken), at the end of the frame (or at once for DestroyImmediate).
// - OnApplicationQuit runs on every component when the application quits.
// - OnTransformParentChanged runs on every component of a re-parented subtree.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Counts OnDisable calls; timers compare it to notice that their owner
    // was disabled while they waited.
    std::uint32_t DisableCount() const { return disableCount_; }

    std::weak_ptr<LifeToken> LifeOf() const { return life_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}

protected:
    bool EnabledSelf() const { return enabled_; }
    void SetEnabledSelf(bool enabled);

private:
    friend class GameObject;
    friend class World;

    // Brings the Awake/OnEnable/OnDisable calls in line with the current state.
    void Refresh();
    void RunStartIfDue(std::uint64_t frame);

    GameObject* owner_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    std::uint64_t createdFrame_ = 0;
    std::uint32_t disableCount_ = 0;
    std::size_t updateSlot_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

// A component that can be switched on and off on its own.
class Behaviour : public Component {
public:
    bool enabled() const { return EnabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
};

}  // namespace Engine
