#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class Physics;

// Base of the sphere and box colliders. A collider takes part in physics
// queries and trigger events while it is active and enabled: it joins the
// current World's Physics in OnEnable and leaves in OnDisable. Its layer and
// tag are its GameObject's; its shape follows the Transform (world position,
// rotation and scale) at the moment it is asked.
//
// Trigger enter: each physics step, each trigger collider is swept along
// its path since the previous step, relative to every other collider (whose
// own movement since that step is taken into account); rotation is taken as
// it is now. A collider's first step after it is enabled starts where it
// stands then, so a pooled object can be placed before its first step
// without sweeping across the world. Every collider the sweep touches that
// the trigger was not already touching at the previous step is an entry,
// reported once. A pair stays entered while it keeps touching at each step;
// it leaves when it no longer does, or when either side is disabled
// (re-enabling can enter again).
//
// Entries are reported after the step's tests, on both sides of the pair:
// first the trigger's listeners with the other collider, then the other's
// listeners with the trigger. Once either side has been disabled or
// destroyed, the step's later reports involving it are dropped; a report
// already under way still reaches the rest of its listeners, unless its
// collider was destroyed.
class Collider : public Behaviour {
public:
    using TriggerCallback = std::function<void(Collider& other)>;
    using ListenerId = std::uint32_t;

    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    // A trigger makes room for its listeners at once, so the first one
    // (a pooled bullet's first shot) allocates nothing in play.
    void SetIsTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center) { center_ = center; }

    int layer() const;
    const std::string& tag() const;

    // The shape in world space, from the Transform as it is now.
    virtual ColliderShape WorldShape() const = 0;

    // Trigger-enter hook for streams and game code: callback runs for every
    // entry this collider takes part in (see above), on the main thread,
    // during the physics step. Listeners may add or remove listeners, and
    // disable or destroy colliders, from inside a callback; one added during
    // a report first hears the next one. Keep a Ref<Collider> to remove a
    // listener later, as the collider may be destroyed first (its listeners
    // go with it). The list keeps its room, so a listener that comes and
    // goes with each use of a pooled object allocates only if its callback
    // does not fit std::function in place.
    ListenerId AddTriggerEnterListener(TriggerCallback callback);
    void RemoveTriggerEnterListener(ListenerId id);

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The object's local-to-world transform without the projective row:
    // world = linear * local + translation.
    struct Placement {
        glm::mat3 linear{1.0f};
        glm::vec3 translation{0.0f};
    };
    Placement WorldPlacement() const;

private:
    friend class Physics;

    struct Listener {
        ListenerId id;
        TriggerCallback callback;
    };

    void NotifyTriggerEnter(Collider& other);
    // Puts a callback back in its slot after it ran, if it is still listed.
    void Restore(ListenerId id, TriggerCallback& callback);

    static constexpr std::size_t kTriggerListeners = 4;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    std::vector<Listener> listeners_;
    ListenerId nextListenerId_ = 1;

    // Kept by Physics while registered.
    Physics* physics_ = nullptr;
    std::uint32_t physicsId_ = 0;
    bool hasSweepOrigin_ = false;
    glm::vec3 sweepOrigin_{0.0f};
    glm::vec3 stepMotion_{0.0f};
    ColliderShape stepShape_;
};

}  // namespace Engine
