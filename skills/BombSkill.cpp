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

// What one blast finds, kept between blasts so that a blast allocates only
// when it finds more than any before it.
struct BlastBuffers {
    std::vector<Engine::Collider*> found;
    // Damage can disable colliders (a candy's end), so they are held weakly.
    std::vector<Engine::Ref<Engine::Collider>> hits;
};

BlastBuffers& KeptBuffers() {
    static BlastBuffers kept;
    return kept;
}

// Damages the node of every collider in the sphere, once per collider, in
// the order the query reports them (nearest first).
void Blast(const glm::vec3& center, float radius, Engine::LayerMask mask) {
    // Taken out while in use, so a blast set off by this one's damage would
    // start from empty buffers instead of clearing these mid-walk.
    BlastBuffers buffers = std::move(KeptBuffers());
    Engine::World::Current().physics().OverlapSphereNonAlloc(center, radius, mask, buffers.found);
    buffers.hits.assign(buffers.found.begin(), buffers.found.end());
    for (const Engine::Ref<Engine::Collider>& hit : buffers.hits) {
        Engine::Collider* collider = hit.Get();
        if (!collider) continue;
        Node* node = collider->gameObject().GetComponentInParent<Node>();
        if (node && !node->EmptyNode) node->NodeExplosion(1);
    }
    buffers.found.clear();
    buffers.hits.clear();
    KeptBuffers() = std::move(buffers);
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
