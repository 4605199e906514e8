#pragma once
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IInitializable.h"
#include "framework/core/PoolID.h"
#include "framework/pool/ScriptablePooling.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zu::Managers {

namespace Events {
class EventArgs;
}
namespace Pool {
class PoolElement;
}

// The object pools of the run: one first-in first-out queue of inactive
// objects per PoolID, filled at start-up from the pool table. Objects are
// handed out activated and placed, come back when they deactivate (if their
// entry says so), and are never destroyed. A dry pool grows by one object
// per request. At every level end (LevelRestart, LevelFinish) the objects
// that were moved under other parents are brought back under poolParent and
// every active one is deactivated, before the level is unloaded.
class PoolingManager : public Engine::Behaviour, public IInitializable {
public:
    // Fills the pools, then registers the level-end reset (permanently).
    void Initialize() override;

    // All take forms return the object activated; its parent is left as it
    // was. The base form is (poolId, position, rotation).
    Engine::GameObject* GetGameObjectById(PoolID poolId);
    Engine::GameObject* GetGameObjectById(PoolID poolId, const Engine::Transform& objectTransform);
    Engine::GameObject* GetGameObjectById(PoolID poolId, const glm::vec3& position);
    Engine::GameObject* GetGameObjectById(PoolID poolId, const glm::vec3& position, const glm::quat& rotation);
    // Sets the local scale before activating.
    Engine::GameObject* GetGameObjectById(PoolID poolId, const glm::vec3& position, const glm::quat& rotation,
                                          const glm::vec3& targetScale);

    // An effect at a place and scale, started playing. With parentInfo the
    // effect moves under parentInfo's parent at parentInfo's local position.
    Engine::GameObject* GetParticleById(PoolID poolId, const Engine::Transform& referance);
    Engine::GameObject* GetParticleById(PoolID poolId, const Engine::Transform& referance,
                                        const glm::vec3& targetScale);
    Engine::GameObject* GetParticleById(PoolID poolId, const glm::vec3& position, const glm::vec3& targetScale,
                                        const Engine::Transform* parentInfo);

    Engine::GameObject* GetTestGameObject();

    // Queues the element's object where it stands.
    void GoBackToPool(Pool::PoolElement& elementToGoBackToPool);
    // Moves the object under poolParent, then queues it by its element.
    void GoBackToPool(Engine::GameObject& poolObject);
    // Deactivates the object, then queues it in poolId's pool.
    void GoBackToPool(PoolID poolId, Engine::GameObject& objectToAddPool);

    // Remembers the element for the level-end reset; an element reported
    // again is listed once, in the place of its first report.
    void PoolElementParentChanged(Pool::PoolElement& parentChangedObject);
    // The level-end reset; the record is ignored.
    void ResetPool(Events::EventArgs* args);
    void OnPoolElementDestroyed(Pool::PoolElement& destroyedPoolElement);

    // Bookkeeping for tools and tests: objects waiting in a pool, and objects
    // ever made for it (queued plus in use).
    std::size_t QueuedCount(PoolID poolId) const;
    int CreatedCount(PoolID poolId) const;
    std::size_t ParentChangedCount() const { return parentsChangedPoolObjects.size(); }

    // Authored.
    std::shared_ptr<Pool::ScriptablePooling> poolingData;
    Engine::Transform* poolParent = nullptr;
    PoolID testPoolId = PoolID::Currency;

private:
    // First in, first out over one vector that keeps its room: a deque takes
    // and frees a block every few dozen objects as play cycles the pool.
    class Queue {
    public:
        void Push(Engine::GameObject* object);
        // The oldest entry; the queue must not be empty.
        Engine::Ref<Engine::GameObject> Pop();
        bool Empty() const { return head == items.size(); }
        void Reserve(std::size_t count) { items.reserve(count); }
        std::size_t Size() const { return items.size() - head; }

    private:
        std::vector<Engine::Ref<Engine::GameObject>> items;
        std::size_t head = 0;  // items before it have been taken
    };

    // The next object of the pool, placed but not yet activated.
    Engine::GameObject* Take(PoolID poolId, const glm::vec3& position, const glm::quat& rotation);
    Engine::GameObject* TakeFromQueue(Queue& queue);
    // A new object for a dry pool; null when the table has no entry named
    // after the kind.
    Engine::GameObject* Grow(PoolID poolId, const glm::vec3& position, const glm::quat& rotation);
    void Register(Engine::GameObject& object, PoolID poolId, bool goBackOnDisable);

    std::vector<Engine::Ref<Pool::PoolElement>> parentsChangedPoolObjects;
    std::map<PoolID, Queue> objectPools;
    std::map<PoolID, int> createdCounts;
};

}  // namespace Zu::Managers
