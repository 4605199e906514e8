#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/ComponentKind.h"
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
//
// The frame loop calls FixedUpdate, Update and LateUpdate only on components
// whose class overrides them (PassesOf, read when the component is added);
// within a pass, components run in the order they were added.
class Component {
public:
    // The frame loop's lists a component can be on (see World).
    enum class Pass : std::uint8_t { All, Start, FixedUpdate, Update, LateUpdate, Count };
    static constexpr std::uint8_t Bit(Pass pass) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass)); }
    // The passes a component of class T takes part in: every one joins All and
    // Start; the per-frame calls only where T (or a base) overrides them.
    template <typename T>
    static constexpr std::uint8_t PassesOf();

    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // The ComponentKind bits of the component's class and its bases.
    std::uint32_t kinds() const { return kinds_; }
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
    // For the constructors of the classes that have a ComponentKind.
    template <typename T>
    void AddKind(ComponentKind::Of<T> kind) { kinds_ |= kind.bit; }
    bool EnabledSelf() const { return enabled_; }
    void SetEnabledSelf(bool enabled);

private:
    friend class GameObject;
    friend class World;
    friend class ComponentList;

    // Brings the Awake/OnEnable/OnDisable calls in line with the current state.
    void Refresh();
    void RunStartIfDue(std::uint64_t frame);

    GameObject* owner_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    std::uint64_t createdFrame_ = 0;
    std::uint32_t disableCount_ = 0;
    std::size_t slots_[static_cast<std::size_t>(Pass::Count)] = {};  // index in each ComponentList
    std::uint8_t passes_ = 0;
    std::uint64_t serial_ = 0;  // creation order
    std::uint32_t kinds_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

template <typename T>
constexpr std::uint8_t Component::PassesOf() {
    using Base = void (Component::*)();
    std::uint8_t passes = Bit(Pass::All) | Bit(Pass::Start);
    if (!std::is_same_v<decltype(&T::FixedUpdate), Base>) passes |= Bit(Pass::FixedUpdate);
    if (!std::is_same_v<decltype(&T::Update), Base>) passes |= Bit(Pass::Update);
    if (!std::is_same_v<decltype(&T::LateUpdate), Base>) passes |= Bit(Pass::LateUpdate);
    return passes;
}

namespace Detail {
template <typename T, typename = void>
struct HasKind : std::false_type {};
template <typename T>
struct HasKind<T, std::void_t<decltype(T::kKind)>>
    : std::is_same<decltype(T::kKind), const ComponentKind::Of<std::remove_const_t<T>>> {};
}  // namespace Detail

// dynamic_cast<T*>, answered by the kind bit where T has one.
template <typename T>
T* ComponentCast(Component* component) {
    if constexpr (Detail::HasKind<T>::value) {
        return component && (component->kinds() & T::kKind.bit) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

// A component that can be switched on and off on its own.
class Behaviour : public Component {
public:
    bool enabled() const { return EnabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
};

}  // namespace Engine
