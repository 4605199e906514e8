#pragma once
#include "framework/core/CandyObjectType.h"

class Node;

// What an exploding special candy hands its explosion to (the special candy
// move controller carries out the bomb or rocket skill).
class ISpecialCandyExplosion {
public:
    virtual ~ISpecialCandyExplosion() = default;
    virtual void ExplosionSpecialCandy(CandyObjectType candyObjectType, Node* targetNode) = 0;
};
