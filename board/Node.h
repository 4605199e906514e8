#pragma once
#include <cstddef>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Tween.h"
#include "framework/core/CandyObjectType.h"

namespace Engine {
class Transform;
}

class BaseCandyObject;

// One cell of the board. It holds at most one candy: EmptyNode is true
// exactly when CandyObject is none, and a candy on a node refers back to it.
// Its orientation alternates like a chessboard, so every step a candy takes
// around a rotate button turns it by 90 degrees. While part of a detected
// match it pulses (its own scale; the candy, its child, pulses with it).
class Node : public Engine::Behaviour {
public:
    // Its matchTween, holding one tween at a time.
    static constexpr std::size_t kTweenHandles = 1;

    void CreateNode(int xIndex, int yIndex);
    // Right-looking exactly when XIndex + YIndex is odd.
    void CheckMeshInfo();
    // (0, 0, 0) when rightLook, else (0, -90, 0); applied to MeshInfo.
    void SetMeshInfo(bool rightLook);

    void SetCandyObject(BaseCandyObject* newCandyObject);
    BaseCandyObject* GetCandyObject() const { return CandyObject.Get(); }
    // None for an empty node, also when the candy's object no longer exists.
    CandyObjectType GetCandyObjectType() const;

    // Damages the candy; empties the node when that destroys it. An empty
    // node ignores the call.
    void NodeExplosion(int damage);
    // Sends the candy into targetNode (which may be this node) and empties
    // this one. An empty node ignores the call.
    void NodeMerge(Node& targetNode);
    void EmptyTheNode();

    // The matched pulse: starts once, ends 0.1 s after NodeEndMatchedAction
    // unless the node is matched again in between.
    void NodeMatchedAction();
    void MatchedAnimationStart();
    void NodeEndMatchedAction();
    void MatchedAnimationEnd();

    bool MatchedNode = false;
    // Visit mark of the match search.
    bool CheckNode = false;
    bool EmptyNode = true;
    // No node here really: a hole in the board, inactive, that never holds
    // a candy (the fill passes it by, candies fall past it).
    bool Hole = false;
    Engine::Ref<BaseCandyObject> CandyObject;
    int XIndex = 0;  // row
    int YIndex = 0;  // column
    // Authored: the node's visual, a child turned to the node's orientation.
    Engine::Transform* MeshInfo = nullptr;
    glm::vec3 MeshEulerInfo{0.0f};

private:
    Engine::Subscription waitDisposable;
    Engine::Tween matchTween;
};
