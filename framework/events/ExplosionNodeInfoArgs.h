#pragma once
#include "framework/core/CandyObjectType.h"
#include "framework/events/EventArgs.h"

// The board's node; the record only carries it.
class Node;

namespace Zu::Managers::Events {

class ExplosionNodeInfoArgs : public EventArgs {
public:
    // The parameters come in a different order from the fields; callers
    // pass the count last.
    ExplosionNodeInfoArgs(CandyObjectType candyObjectType, Node* ExplosionNode, bool SpecialTaskCandy,
                          int ExplosionCount)
        : ExplosionCandyObjectType(candyObjectType),
          ExplosionNode(ExplosionNode),
          ExplosionCount(ExplosionCount),
          SpecialTaskCandy(SpecialTaskCandy) {}

    CandyObjectType ExplosionCandyObjectType;
    Node* ExplosionNode;
    int ExplosionCount;
    bool SpecialTaskCandy;
};

}  // namespace Zu::Managers::Events
