#pragma once
#include <cstddef>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "framework/core/CandyObjectType.h"
#include "framework/core/PoolID.h"
#include "framework/events/EventTypes.h"

namespace Engine {
class Transform;
}

class Node;

// Everything that sits on a node: a component on a pooled object. A candy is
// placed on a node (SetCandy), moves between nodes with short tweens (a turn,
// a fall, the arrival of a new candy, a merge), takes damage, explodes with a
// pooled particle effect and reports its explosion on the bus. It ends by
// deactivating its own object, which returns it to the pool, so every
// placement resets it completely.
//
// One tween handle per channel (position, rotation, scale, punch); a channel's
// previous tween is killed before a new one starts.
class BaseCandyObject : public Engine::Behaviour {
public:
    virtual ::CandyObjectType GetCandyObjectType() const { return CandyObjectType; }
    // Takes the node (both sides of the link), becomes its child and resets
    // its scale: grows from nothing after ScaleDelay, or is full size at once.
    virtual void SetNewNode(::Node& newNode, bool ScaleReset, float ScaleDelay);
    // Placement: kills every tween, restores health and takes the node.
    virtual void SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType newCandyType);
    // The arrival of a new candy from above and beyond the far end of the board.
    virtual void JumpToNode();
    virtual void TeleportNode();
    virtual void NodeChangeWithRotateButton(::Node& newNode);
    virtual void NodeChangeMoveWithRotateButton();
    // The fall during a refill.
    virtual void NodeChangeWithExplosion(::Node& newNode);
    virtual void NodeChangeMoveWithWithExplosion();
    virtual void PunchAnim(float punch, float time, int vib, float delay);
    // True when the damage destroys the candy.
    virtual bool TakeDamage(int damage);
    virtual void ExplosionCandy();
    virtual void FxCheck();
    // Counts like an explosion, flies into targetNode and shrinks away there.
    virtual void MergeCandyAndClose(::Node& targetNode);
    // Raises ExplosionTargetEvents when ExplosionNodeEvent is set.
    void EventCheck();

    ::Node* Node() const { return node.Get(); }
    // Exploded or merged and shrinking away: on no node any more, back in
    // the pool once the shrink ends. Cleared by the next placement.
    bool Closing() const { return closing; }

    // Authored on the pooled template unless noted.
    bool SpecialTaskCandy = false;
    int DefaultHealth = 1;
    // Set at placement for standard candies.
    ::CandyObjectType CandyObjectType = ::CandyObjectType::None;
    // Each holds one tween at a time.
    static constexpr std::size_t kTweenHandles = 4;
    Engine::Tween JumpTween;
    Engine::Tween RotateTween;
    Engine::Tween ScaleTween;
    Engine::Tween PunchTween;
    // The visual child that punches act on.
    Engine::Transform* PunchTransform = nullptr;
    // Ease of the arrival and the fall.
    Engine::AnimationCurve AnimationCurve;
    bool ExplosionNodeEvent = false;
    Zu::Managers::Events::EventTypes ExplosionTargetEvents = Zu::Managers::Events::EventTypes::ExplosionNode;
    // Turn to the node's orientation (MeshEulerInfo).
    bool NodeChangeWithRotate = false;
    bool FxEnable = true;
    bool FxColorChange = false;
    // Set at placement for standard candies.
    glm::vec4 FxColor{1.0f};
    PoolID ExplosionPoolID = PoolID::NodeExplosionFx;
    glm::vec3 FxPositionAppend{0.0f};
    float FxScale = 1.0f;
    int CurrentHealth = 0;

protected:
    // Raises an event of kind eventType with this candy's explosion record.
    void Raise(Zu::Managers::Events::EventTypes eventType);
    // Shrinks to nothing and then deactivates, which hands the candy back.
    void ShrinkAndClose(float duration, float delay, Engine::Ease ease);

private:
    // Weak: a pooled candy outlives the level whose node it last sat on.
    Engine::Ref<::Node> node;
    bool closing = false;
};
