/*
 * Readies a loaded scene in two steps: it runs the setup calls of the components below it, then
 * requests two particle effects and a bullet from the pool. The pool is reached through
 * MainManager, so the hub must exist by then.
 */
#include "framework/core/LevelInitializableCheck.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/IInitializable.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"

namespace Zu::Managers {

void LevelInitializableCheck::LevelInitialized() {
    const std::vector<IInitializable*> components = gameObject().GetComponentsInChildren<IInitializable>(false);
    for (IInitializable* component : components) component->Initialize();
    PreWarmPooledEffects();
}

void LevelInitializableCheck::PreWarmPooledEffects() {
    // Far behind the camera, so the first real explosion does not stall a frame.
    PoolingManager* pool = MainManager::Instance()->PoolingManager();
    // An empty pool slot only skips the warm-up; the components are already initialised.
    if (!pool) return;
    pool->GetParticleById(PoolID::NodeExplosionFx, glm::vec3(0.0f, 0.0f, -100.0f), glm::vec3(1.0f), nullptr);
    pool->GetParticleById(PoolID::BombExplosion, glm::vec3(0.0f, 0.0f, -100.0f), glm::vec3(1.0f), nullptr);
    if (Engine::GameObject* bullet = pool->GetGameObjectById(PoolID::RocketBullet, glm::vec3(0.0f, 0.0f, -150.0f)))
        bullet->SetActive(false);
}

}  // namespace Zu::Managers
