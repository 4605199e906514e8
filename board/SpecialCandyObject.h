#pragma once
#include "board/BaseCandyObject.h"

// A bomb or a rocket (the kind is authored). It shows up in place, growing
// and punching after 0.2 s, and announces itself with FormedSpecialCandy;
// when it explodes its skill starts at its node.
class SpecialCandyObject : public BaseCandyObject {
public:
    void SetCandy(::Node& targetNode, float scaleDelay, ::CandyObjectType newCandyType) override;
    void ExplosionCandy() override;
};
