/*
 * Keeps one queue of objects per pool kind and lends them out. A request goes through Take, which
 * pops a living object or has Grow make one, and the caller then activates it. Objects return
 * through GoBackToPool, which PoolElement::OnDisable also calls, so deactivating an object can be
 * enough to queue it. ResetPool relies on that path at level end: it moves home the elements
 * listed by PoolElementParentChanged, then deactivates what is active under poolParent. Initialize
 * needs poolingData and poolParent set beforehand.
 */
#include "framework/pool/PoolingManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/pool/PoolElement.h"
#include "framework/pool/PoolIDName.h"

namespace Zu::Managers {

using Pool::PoolElement;

namespace {

// glm takes w first, so this is the identity rotation.
constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void PoolingManager::Initialize() {
    const auto& entries = poolingData->poolObjects;
    std::size_t total = 0;
    // A negative count is taken as zero; cast directly, it would become a huge reservation.
    for (const Pool::PoolObject& entry : entries) total += static_cast<std::size_t>(std::max(0, entry.objectCount));
    // Every object may move out from under poolParent before a level ends.
    parentsChangedPoolObjects.reserve(total);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The row number alone decides the kind here; poolName matters only to Grow.
        const auto poolId = static_cast<PoolID>(i);
        Queue& queue = objectPools[poolId];
        // Taken entries stay in front until they are the larger half.
        queue.Reserve(2 * static_cast<std::size_t>(std::max(0, entries[i].objectCount)));
        for (int n = 0; n < entries[i].objectCount; ++n) {
            Engine::GameObject* object = Engine::Instantiate(entries[i].objectPrefab, poolParent);
            // Deactivated before Register: a fresh element's goBackOnDisable is still false, so
            // OnDisable does not queue the object and the Push below adds it once.
            object->SetActive(false);
            Register(*object, poolId, entries[i].goBackOnDisable);
            queue.Push(object);
        }
    }
    Events::EventManager* bus = MainManager::Instance()->EventManager();
    bus->Register(Events::EventTypes::LevelRestart, {this, &PoolingManager::ResetPool}, false);
    bus->Register(Events::EventTypes::LevelFinish, {this, &PoolingManager::ResetPool}, false);
}

Engine::GameObject* PoolingManager::GetGameObjectById(PoolID poolId) {
    return GetGameObjectById(poolId, glm::vec3(0.0f), kNoRotation);
}

Engine::GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const Engine::Transform& objectTransform) {
    return GetGameObjectById(poolId, objectTransform.position(), objectTransform.rotation());
}

Engine::GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const glm::vec3& position) {
    return GetGameObjectById(poolId, position, kNoRotation);
}

Engine::GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const glm::vec3& position,
                                                      const glm::quat& rotation) {
    // Null when the queue is dry and Grow finds no table entry. A queued object is placed before
    // it is activated, so code run on activation sees its new position.
    Engine::GameObject* object = Take(poolId, position, rotation);
    if (object) object->SetActive(true);
    return object;
}

Engine::GameObject* PoolingManager::GetGameObjectById(PoolID poolId, const glm::vec3& position,
                                                      const glm::quat& rotation, const glm::vec3& targetScale) {
    Engine::GameObject* object = Take(poolId, position, rotation);
    if (!object) return nullptr;
    object->transform().SetLocalScale(targetScale);
    object->SetActive(true);
    return object;
}

Engine::GameObject* PoolingManager::GetParticleById(PoolID poolId, const Engine::Transform& referance) {
    // Only the reference's position is used; the effect gets no rotation and a scale of 1.
    return GetParticleById(poolId, referance.position(), glm::vec3(1.0f), nullptr);
}

Engine::GameObject* PoolingManager::GetParticleById(PoolID poolId, const Engine::Transform& referance,
                                                    const glm::vec3& targetScale) {
    return GetParticleById(poolId, referance.position(), targetScale, nullptr);
}

Engine::GameObject* PoolingManager::GetParticleById(PoolID poolId, const glm::vec3& position,
                                                    const glm::vec3& targetScale,
                                                    const Engine::Transform* parentInfo) {
    Engine::GameObject* object = GetGameObjectById(poolId, position, kNoRotation);
    if (!object) return nullptr;
    object->transform().SetLocalScale(targetScale);
    // The effect becomes a sibling of parentInfo, and the local position replaces the world
    // position given above. It is set after SetParent because it is relative to the new parent. If
    // that parent is not poolParent, OnTransformParentChanged lists the element for ResetPool.
    if (parentInfo) {
        object->transform().SetParent(parentInfo->parent());
        object->transform().SetLocalPosition(parentInfo->localPosition());
    }
    // An object without a particle system is still returned, active.
    if (auto* effect = object->GetComponentInChildren<Engine::ParticleSystem>()) effect->Play();
    return object;
}

Engine::GameObject* PoolingManager::GetTestGameObject() { return GetGameObjectById(testPoolId); }

void PoolingManager::GoBackToPool(PoolElement& elementToGoBackToPool) {
    // Parent and active state stay as they are, which suits the call from OnDisable, where the
    // object is already being deactivated.
    objectPools[elementToGoBackToPool.PoolId()].Push(&elementToGoBackToPool.gameObject());
}

// The object must carry a PoolElement, whose PoolId picks the queue. Its active state is not
// changed here.
void PoolingManager::GoBackToPool(Engine::GameObject& poolObject) {
    poolObject.transform().SetParent(poolParent);
    objectPools[poolObject.GetComponent<PoolElement>()->PoolId()].Push(&poolObject);
}

void PoolingManager::GoBackToPool(PoolID poolId, Engine::GameObject& objectToAddPool) {
    objectToAddPool.SetActive(false);
    objectPools[poolId].Push(&objectToAddPool);
}

void PoolingManager::PoolElementParentChanged(PoolElement& parentChangedObject) {
    // A candy changes parent at every move; one entry is all the reset needs.
    const auto listed = std::find(parentsChangedPoolObjects.begin(), parentsChangedPoolObjects.end(),
                                  &parentChangedObject);
    if (listed == parentsChangedPoolObjects.end()) parentsChangedPoolObjects.emplace_back(&parentChangedObject);
}

void PoolingManager::ResetPool(Events::EventArgs*) {
    // Moving home comes first so that the child search below finds these objects too. SetParent
    // can call back through OnTransformParentChanged, but that reports only parents other than
    // poolParent, so the list does not grow while it is walked. Elements that have died are
    // skipped.
    for (const auto& element : parentsChangedPoolObjects)
        if (element) element->transform().SetParent(poolParent);
    parentsChangedPoolObjects.clear();
    // Deactivation runs OnDisable, which queues the elements whose goBackOnDisable is set.
    for (PoolElement* element : poolParent->gameObject().GetComponentsInChildren<PoolElement>(false))
        element->gameObject().SetActive(false);
}

// Only logs the name; a queue entry for a dead object is dropped later, in TakeFromQueue.
void PoolingManager::OnPoolElementDestroyed(PoolElement& destroyedPoolElement) {
    Engine::Log::Write("element Destroyed : " + destroyedPoolElement.gameObject().name());
}

std::size_t PoolingManager::QueuedCount(PoolID poolId) const {
    // Uses find because operator[] would insert an empty queue, which a const query cannot do.
    const auto found = objectPools.find(poolId);
    return found == objectPools.end() ? 0 : found->second.Size();
}

int PoolingManager::CreatedCount(PoolID poolId) const {
    const auto found = createdCounts.find(poolId);
    return found == createdCounts.end() ? 0 : found->second;
}

// Sets position and rotation only: a reused object keeps the scale of its last use unless the
// caller sets one.
Engine::GameObject* PoolingManager::Take(PoolID poolId, const glm::vec3& position, const glm::quat& rotation) {
    Engine::GameObject* object = TakeFromQueue(objectPools[poolId]);
    if (!object) return Grow(poolId, position, rotation);
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
    return object;
}

Engine::GameObject* PoolingManager::TakeFromQueue(Queue& queue) {
    // Entries whose object died (it was destroyed with a scene it was left
    // in) are dropped rather than handed out.
    while (!queue.Empty())
        if (Engine::GameObject* object = queue.Pop().Get()) return object;
    return nullptr;
}

void PoolingManager::Queue::Push(Engine::GameObject* object) {
    // Once the taken part is the larger half, close it up (no allocation).
    if (head > 0 && head * 2 >= items.size()) {
        // With 8 items of which 4 are taken, 4 * 2 >= 8 holds: the 4 are erased, the other 4 move
        // to the front and the push makes 5. No more entries move than were taken, so the cost per
        // push stays constant on average.
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    items.emplace_back(object);
}

// Only head advances; the taken entry stays in the vector until a later Push closes the gap.
Engine::Ref<Engine::GameObject> PoolingManager::Queue::Pop() { return items[head++]; }

Engine::GameObject* PoolingManager::Grow(PoolID poolId, const glm::vec3& position, const glm::quat& rotation) {
    const std::string_view name = Pool::PoolIDName(poolId);
    // Searches by name, not by row number, and the first match wins. The new object is registered
    // but not queued, since it goes straight to the caller; it joins the queue on its first
    // return.
    for (const Pool::PoolObject& entry : poolingData->poolObjects) {
        if (entry.poolName != name) continue;
        Engine::GameObject* object = Engine::Instantiate(entry.objectPrefab, position, rotation);
        object->transform().SetParent(poolParent);
        Register(*object, poolId, entry.goBackOnDisable);
        return object;
    }
    return nullptr;
}

void PoolingManager::Register(Engine::GameObject& object, PoolID poolId, bool goBackOnDisable) {
    object.GetComponent<PoolElement>()->Initialize(goBackOnDisable, poolId);
    // A kind's first object starts from zero, because map's operator[] value-initialises the
    // count.
    ++createdCounts[poolId];
}

}  // namespace Zu::Managers
