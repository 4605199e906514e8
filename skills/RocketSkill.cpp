#include "skills/RocketSkill.h"

#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"
#include "skills/Bullet.h"

namespace {

// Where a bullet waits between being taken and being shot: far off the board.
constexpr glm::vec3 kBulletParking{0.0f, 0.0f, -200.0f};

}  // namespace

void RocketSkill::SkillUse(Node& targetNode, float) {
    const glm::vec3 p = targetNode.transform().position();
    UseRocket(p, p + glm::vec3(1.0f, 0.0f, 0.0f), RocketDelay);
    UseRocket(p, p + glm::vec3(-1.0f, 0.0f, 0.0f), 2.0f * RocketDelay);
    UseRocket(p, p + glm::vec3(0.0f, 0.0f, 1.0f), 3.0f * RocketDelay);
    UseRocket(p, p + glm::vec3(0.0f, 0.0f, -1.0f), 4.0f * RocketDelay);
}

void RocketSkill::UseRocket(const glm::vec3& startPosition, const glm::vec3& targetPosition, float waitTime) {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs) return;
    // The asset is shared; the timer keeps its own hold on the bullet data.
    std::shared_ptr<const BulletData> data = RocketBulletData;
    Engine::Rx::Timer(waitTime, *refs, [data, startPosition, targetPosition] {
        Zu::Managers::PoolingManager* pool = Zu::Managers::MainManager::Instance()->PoolingManager();
        Engine::GameObject* object = pool ? pool->GetGameObjectById(data->BulletID, kBulletParking) : nullptr;
        Bullet* bullet = object ? object->GetComponent<Bullet>() : nullptr;
        if (!bullet) return;
        bullet->ResetBullet();
        bullet->ShotBullet(startPosition, data->Speed, targetPosition, data->TargetPositionMultiplier);
    });
}
