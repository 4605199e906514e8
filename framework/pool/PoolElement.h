#pragma once
#include "engine/core/Component.h"
#include "framework/core/PoolID.h"

namespace Zu::Managers::Pool {

// Sits on every pooled object: knows its pool, hands the object back when it
// is deactivated (if its pool entry says so), and tells the pool when the
// object is moved under a parent other than the pool's, so that the level-end
// reset can bring it home before the level is unloaded.
class PoolElement : public Engine::Behaviour {
public:
    PoolID PoolId() const { return poolId; }
    void SetPoolId(PoolID id) { poolId = id; }
    bool GoBackOnDisable() const { return goBackOnDisable; }

    void Initialize(bool gBackOnDisable, PoolID poolId);
    // Queues the object where it stands, through the hub's pool.
    void GoBackToPool();
    // Deactivates the object, for timed or animation-driven returns.
    void Deactivator();

    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnTransformParentChanged() override;

private:
    PoolID poolId = PoolID::Currency;
    bool goBackOnDisable = false;
    bool isApplicationQuitting = false;
};

}  // namespace Zu::Managers::Pool
