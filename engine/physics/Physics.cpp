/*
 * Keeps the enabled colliders in registration order and works out trigger entries and queries from
 * that list. Step first captures each shape and its motion since the last step, then TestTrigger
 * gathers entries and end-of-step contacts, and Report delivers the entries. Listeners run only
 * inside Report, once the loops over colliders_ are done, so they can add or remove colliders.
 * Queries read the Transforms afresh instead of the captured shapes.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Intersection.h"

namespace Engine {

namespace {
// The lower id goes in the high half, so (7, 3) and (3, 7) both give 3 << 32 | 7.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

float DistanceSq(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Room for the contacts and overlap results a small game has at once, made
// with the world so that play does not grow the lists.
constexpr std::size_t kContactsAtOnce = 64;
// More colliders than the largest board with its pooled candies, effects
// and bullets has active at once.
constexpr std::size_t kCollidersAtOnce = 1024;
}  // namespace

Physics::Physics() {
    touching_.reserve(kContactsAtOnce);
    nextTouching_.reserve(kContactsAtOnce);
    entries_.reserve(kContactsAtOnce);
    colliders_.reserve(kCollidersAtOnce);
    found_.reserve(kCollidersAtOnce);
}

Physics::~Physics() {
    for (Collider* c : colliders_) c->physics_ = nullptr;
}

void Physics::Add(Collider& collider) {
    if (collider.physics_) return;
    collider.physics_ = this;
    // A fresh id on each registration stops contacts recorded under an old one from matching, so a
    // re-enabled collider can enter again. Rising ids also keep colliders_ in id order.
    collider.physicsId_ = nextId_++;
    collider.hasSweepOrigin_ = false;
    colliders_.push_back(&collider);
    // An overlap finds at most every collider: its list grows with theirs.
    if (found_.capacity() < colliders_.capacity()) found_.reserve(colliders_.capacity());
}

void Physics::Remove(Collider& collider) {
    if (collider.physics_ != this) return;
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
    collider.physics_ = nullptr;
    collider.physicsId_ = 0;
}

// Comparing the id too catches a collider that a listener disabled and enabled again: it is
// registered, but not under the id its entry holds.
bool Physics::StillRegistered(const Ref<Collider>& collider, std::uint32_t id) const {
    const Collider* c = collider.Get();
    return c && c->physics_ == this && c->physicsId_ == id;
}

void Physics::Step(float) {
    bool anyTrigger = false;
    for (const Collider* c : colliders_) anyTrigger = anyTrigger || c->isTrigger();
    if (!anyTrigger) {
        // Nothing to report; motion starts afresh once a trigger appears.
        for (Collider* c : colliders_) c->hasSweepOrigin_ = false;
        // With the old contacts forgotten, a trigger that appears later reports whatever it
        // touches then as an entry.
        touching_.clear();
        return;
    }
    // Capture everything before any test, since TestTrigger reads the shape and motion of both
    // sides. A centre that went from x = 2 to x = 5 has a motion of 3.
    for (Collider* c : colliders_) {
        c->stepShape_ = c->WorldShape();
        c->stepMotion_ = c->hasSweepOrigin_ ? c->stepShape_.center - c->sweepOrigin_ : glm::vec3(0.0f);
        c->sweepOrigin_ = c->stepShape_.center;
        c->hasSweepOrigin_ = true;
    }
    nextTouching_.clear();
    entries_.clear();
    for (Collider* c : colliders_)
        if (c->isTrigger()) TestTrigger(*c);
    std::sort(nextTouching_.begin(), nextTouching_.end());
    nextTouching_.erase(std::unique(nextTouching_.begin(), nextTouching_.end()), nextTouching_.end());
    // The tests needed the previous contacts until now; the new ones must be sorted for the next
    // step's binary_search.
    touching_.swap(nextTouching_);
    Report();
}

void Physics::TestTrigger(Collider& trigger) {
    const ColliderShape& shape = trigger.stepShape_;
    const glm::vec3 start = shape.center - trigger.stepMotion_;
    for (Collider* other : colliders_) {
        if (other == &trigger || &other->gameObject() == &trigger.gameObject()) continue;
        // Swept in the other's frame, so two moving shapes cannot pass
        // through each other between steps.
        const glm::vec3 motion = trigger.stepMotion_ - other->stepMotion_;
        if (!Intersection::SweptOverlap(shape, motion, other->stepShape_)) continue;
        const std::uint64_t pair = PairKey(trigger.physicsId_, other->physicsId_);
        // Only contact at the final pose is remembered. A trigger that passed right through makes
        // an entry but leaves no pair, so crossing again next step enters again.
        if (Intersection::Overlap(shape, other->stepShape_)) nextTouching_.push_back(pair);
        if (std::binary_search(touching_.begin(), touching_.end(), pair)) continue;
        const glm::vec3 otherStart = other->stepShape_.center - other->stepMotion_;
        // How far along the motion the other's centre lies, left unscaled: moving 10 along x from
        // 0, still centres at 3 and 7 give 30 and 70.
        const float progress = glm::dot(otherStart - start, motion);
        entries_.push_back({pair, &trigger, other, trigger.physicsId_, other->physicsId_, progress});
    }
}

void Physics::Report() {
    if (entries_.empty()) return;
    // Two triggers can find each other; the earlier registered one reports.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.pair != b.pair ? a.pair < b.pair : a.triggerId < b.triggerId;
    });
    // unique keeps the first of each run of equal pairs, which the sort made the one with the
    // lower triggerId.
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.pair == b.pair; }),
                   entries_.end());
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.triggerId != b.triggerId) return a.triggerId < b.triggerId;
        if (a.progress != b.progress) return a.progress < b.progress;
        return a.otherId < b.otherId;
    });
    for (const Entry& e : entries_) {
        if (!StillRegistered(e.trigger, e.triggerId) || !StillRegistered(e.other, e.otherId)) continue;
        e.trigger->NotifyTriggerEnter(*e.other);
        if (!StillRegistered(e.trigger, e.triggerId) || !StillRegistered(e.other, e.otherId)) continue;
        e.other->NotifyTriggerEnter(*e.trigger);
    }
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit* hit) const {
    Collider* nearest = nullptr;
    float limit = maxDistance;
    glm::vec3 nearestNormal(0.0f);
    for (Collider* c : colliders_) {
        if (!mask.Contains(c->layer())) continue;
        float distance = 0.0f;
        glm::vec3 normal;
        if (!Intersection::Raycast(c->WorldShape(), ray, limit, distance, normal)) continue;
        // limit shrinks to the best distance so far, so an equal hit from a later collider loses.
        // Testing nearest lets a first hit at exactly maxDistance count.
        if (nearest && distance >= limit) continue;
        nearest = c;
        limit = distance;
        nearestNormal = normal;
    }
    if (!nearest) return false;
    if (hit) *hit = {ray.GetPoint(limit), limit, nearest, nearestNormal};
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) const {
    std::vector<Collider*> results;
    OverlapSphereNonAlloc(center, radius, mask, results);
    return results;
}

std::size_t Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, LayerMask mask,
                                           std::vector<Collider*>& results) const {
    results.clear();
    // The negated test refuses NaN as well as negative radii; zero still probes a point.
    if (!(radius >= 0.0f)) return 0;
    ColliderShape probe;
    probe.center = center;
    probe.radius = radius;
    found_.clear();
    for (Collider* c : colliders_) {
        if (!mask.Contains(c->layer())) continue;
        const ColliderShape shape = c->WorldShape();
        if (Intersection::Overlap(probe, shape)) found_.push_back({DistanceSq(shape.center, center), c->physicsId_, c});
    }
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
        return a.distanceSq != b.distanceSq ? a.distanceSq < b.distanceSq : a.id < b.id;
    });
    for (const Found& f : found_) results.push_back(f.collider);
    return results.size();
}

}  // namespace Engine
