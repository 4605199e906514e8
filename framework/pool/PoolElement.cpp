#include "framework/pool/PoolElement.h"

#include "engine/core/GameObject.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"

namespace Zu::Managers::Pool {

void PoolElement::Initialize(bool gBackOnDisable, PoolID id) {
    goBackOnDisable = gBackOnDisable;
    poolId = id;
}

void PoolElement::GoBackToPool() { MainManager::Instance()->PoolingManager()->GoBackToPool(*this); }

void PoolElement::Deactivator() { gameObject().SetActive(false); }

void PoolElement::OnDisable() {
    // A destroyed object must never sit in a queue: it would be handed out
    // after it is gone.
    if (isApplicationQuitting || !goBackOnDisable || gameObject().IsDestroyed()) return;
    GoBackToPool();
}

void PoolElement::OnApplicationQuit() { isApplicationQuitting = true; }

void PoolElement::OnTransformParentChanged() {
    PoolingManager* pool = MainManager::Instance()->PoolingManager();
    if (pool && transform().parent() != pool->poolParent) pool->PoolElementParentChanged(*this);
}

}  // namespace Zu::Managers::Pool
