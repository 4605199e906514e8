#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// The World's collision queries and trigger events, over the colliders that
// are active and enabled. Registration order is the order in which colliders
// were (last) enabled.
//
// Queries see trigger colliders like any other: layers are what keep a query
// to the objects it is meant for. Shapes are taken from the Transforms at
// the moment of the query, so a query sees objects where they are now.
//
// Step runs once per fixed step (World calls it first in each step) and
// reports trigger entries; see Collider for the rules. Reports within a step
// go trigger by trigger in registration order, and for each trigger in the
// order it reaches the other colliders' centres along its path, ties in
// registration order. Step allocates nothing once its buffers have grown to
// the scene's size.
class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void Step(float fixedDeltaTime);

    // The nearest collider on mask that the ray enters within maxDistance;
    // fills hit when given. Ties go to the earlier registered collider.
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit* hit = nullptr) const;

    // Every collider on mask whose shape touches the sphere, nearest centre
    // to the query's centre first, ties in registration order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) const;
    // The same into results (cleared first); allocates nothing once results
    // has the capacity. Returns the count.
    std::size_t OverlapSphereNonAlloc(const glm::vec3& center, float radius, LayerMask mask,
                                      std::vector<Collider*>& results) const;

    std::size_t colliderCount() const { return colliders_.size(); }

private:
    friend class Collider;

    struct Entry {
        std::uint64_t pair;
        Ref<Collider> trigger;
        Ref<Collider> other;
        std::uint32_t triggerId;
        std::uint32_t otherId;
        float progress;
    };
    struct Found {
        float distanceSq;
        std::uint32_t id;
        Collider* collider;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void TestTrigger(Collider& trigger);
    void Report();
    bool StillRegistered(const Ref<Collider>& collider, std::uint32_t id) const;

    std::vector<Collider*> colliders_;
    std::uint32_t nextId_ = 1;
    // Pairs (lower id, higher id) touching at the last step, sorted.
    std::vector<std::uint64_t> touching_;
    std::vector<std::uint64_t> nextTouching_;
    std::vector<Entry> entries_;
    mutable std::vector<Found> found_;
};

}  // namespace Engine
