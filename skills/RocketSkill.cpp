/*
 * Fires four delayed bullets from a node and works out when the last of their hits lands. SkillUse
 * turns the node's position into four targets one unit away, UseRocket puts each shot on a timer,
 * and the timer's callback takes a bullet from the pool and launches it. LastHitTime repeats the
 * same delays and speed as plain arithmetic, so a change to the order or spacing of the shots must
 * be made in both places.
 */
#include "skills/RocketSkill.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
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
    if (!refs || !refs->Board) return;
    const float nodeDistance = refs->Board->NodeDistance;
    const float speed = RocketBulletData->Speed * nodeDistance;
    const float distance = RocketBulletData->TargetPositionMultiplier * nodeDistance;
    const PoolID bulletID = RocketBulletData->BulletID;
    // The callback captures plain values, not the skill or the node, so speed and distance stay as
    // they were when the shot was ordered.
    Engine::Rx::Timer(waitTime, *refs, [bulletID, startPosition, targetPosition, speed, distance] {
        Zu::Managers::PoolingManager* pool = Zu::Managers::MainManager::Instance()->PoolingManager();
        Engine::GameObject* object = pool ? pool->GetGameObjectById(bulletID, kBulletParking) : nullptr;
        Bullet* bullet = object ? object->GetComponent<Bullet>() : nullptr;
        if (!bullet) return;
        // ShotBullet overwrites MoveTween without killing it, so whatever is left of an earlier
        // flight is ended first.
        bullet->ResetBullet();
        bullet->ShotBullet(startPosition, speed, targetPosition, distance);
    });
}

float RocketSkill::LastHitTime(const Node& targetNode) const {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs || !refs->Board) return 0.0f;
    const Board& board = *refs->Board;
    // Nodes between the rocket and the edge, in the order of the shots: +x, -x, +z, -z.
    const std::array<int, 4> reach{board.ColumnMaxCount - 1 - targetNode.YIndex, targetNode.YIndex,
                                   board.LineMaxCount - 1 - targetNode.XIndex, targetNode.XIndex};
    float last = 0.0f;
    for (std::size_t shot = 0; shot < reach.size(); ++shot) {
        const float nodes = std::min(static_cast<float>(reach[shot]), RocketBulletData->TargetPositionMultiplier);
        // The last shot need not land last: on an 8x8 board with the defaults, node (0, 0) has
        // reaches 7, 0, 7, 0, giving 0.75, 0.1, 0.85 and 0.2 seconds, so the result is 0.85.
        last = std::max(last, static_cast<float>(shot + 1) * RocketDelay + nodes / RocketBulletData->Speed);
    }
    return last;
}
