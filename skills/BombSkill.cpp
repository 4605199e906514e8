#include "skills/BombSkill.h"

#include <vector>

#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rx/Rx.h"

namespace {

// Damages the node of every collider in the sphere, once per collider, in
// the order the query reports them (nearest first).
void Blast(const glm::vec3& center, float radius, Engine::LayerMask mask) {
    const std::vector<Engine::Collider*> found = Engine::World::Current().physics().OverlapSphere(center, radius, mask);
    // Damage can disable colliders (a candy's end), so hold them weakly.
    std::vector<Engine::Ref<Engine::Collider>> hits(found.begin(), found.end());
    for (const Engine::Ref<Engine::Collider>& hit : hits) {
        Engine::Collider* collider = hit.Get();
        if (!collider) continue;
        Node* node = collider->gameObject().GetComponentInParent<Node>();
        if (node && !node->EmptyNode) node->NodeExplosion(1);
    }
}

}  // namespace

void BombSkill::SkillUse(Node& targetNode, float appendMultiplier) { Explosion(targetNode, appendMultiplier); }

void BombSkill::Explosion(Node& targetNode, float appendMultiplier) {
    const float multiplier = BaseMultiplier + appendMultiplier;
    FxPlay(targetNode.transform().position(), multiplier);
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs) return;
    // The asset is shared; the timer takes what it needs by value.
    const float radius = DefaultRadius * multiplier;
    const Engine::LayerMask mask = NodeLayerMask;
    const Engine::Ref<Node> node(&targetNode);
    Engine::Rx::Timer(ExplosionWaitTime, *refs, [node, radius, mask] {
        if (const Node* center = node.Get()) Blast(center->transform().position(), radius, mask);
    });
}
