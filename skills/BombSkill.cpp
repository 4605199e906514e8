#include "skills/BombSkill.h"

#include <cstddef>
#include <vector>

#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rx/Rx.h"

namespace {

// What one blast finds, kept between blasts with the room ReserveBlasts made.
// One per thread, as a World is.
struct BlastBuffers {
    std::vector<Engine::Collider*> found;
    // Damage can disable colliders (a candy's end), so they are held weakly.
    std::vector<Engine::Ref<Engine::Collider>> hits;
};

BlastBuffers& KeptBuffers() {
    static thread_local BlastBuffers kept;
    return kept;
}

// A node exactly at the radius is in, whatever the rounding of its position.
constexpr float kRadiusTolerance = 1.001f;

bool InBlast(const Node& node, const Node& center, float radius) {
    if (&node == &center) return false;
    return glm::distance(node.transform().position(), center.transform().position()) <= radius * kRadiusTolerance;
}

// Damages every node the sphere reaches whose centre lies within it, once per
// collider, in the order the query reports them (nearest first). A node's
// tile may reach into the sphere while its centre lies outside.
void Blast(const Node& center, float radius, Engine::LayerMask mask) {
    // Taken out while in use, so a blast set off by this one's damage would
    // start from empty buffers instead of clearing these mid-walk.
    BlastBuffers buffers = std::move(KeptBuffers());
    Engine::World::Current().physics().OverlapSphereNonAlloc(center.transform().position(), radius, mask,
                                                              buffers.found);
    buffers.hits.assign(buffers.found.begin(), buffers.found.end());
    for (const Engine::Ref<Engine::Collider>& hit : buffers.hits) {
        Engine::Collider* collider = hit.Get();
        if (!collider) continue;
        Node* node = collider->gameObject().GetComponentInParent<Node>();
        if (node && !node->EmptyNode && InBlast(*node, center, radius)) node->NodeExplosion(1);
    }
    buffers.found.clear();
    buffers.hits.clear();
    KeptBuffers() = std::move(buffers);
}

}  // namespace

void BombSkill::ReserveBlasts(std::size_t nodes) {
    BlastBuffers& kept = KeptBuffers();
    kept.found.reserve(nodes);
    kept.hits.reserve(nodes);
}

void BombSkill::SkillUse(Node& targetNode, float appendMultiplier) { Explosion(targetNode, appendMultiplier); }

void BombSkill::Explosion(Node& targetNode, float appendMultiplier) {
    const float multiplier = BaseMultiplier + appendMultiplier;
    FxPlay(targetNode.transform().position(), multiplier);
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (!refs || !refs->Board) return;
    // The asset is shared; the timer takes what it needs by value.
    const float radius = DefaultRadius * multiplier * refs->Board->NodeDistance;
    const Engine::LayerMask mask = NodeLayerMask;
    const Engine::Ref<Node> node(&targetNode);
    Engine::Rx::Timer(ExplosionWaitTime, *refs, [node, radius, mask] {
        if (const Node* center = node.Get()) Blast(*center, radius, mask);
    });
}

float BombSkill::LastHitTime(const Node&) const { return ExplosionWaitTime; }
