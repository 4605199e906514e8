#pragma once
#include "authoring/BoardLook.h"
#include "engine/core/Template.h"

// The pooled candies. Every candy raises its explosion on the bus, follows
// its node's orientation and punches its "Visual" child; special candies
// carry a sphere collider tagged "SpecialCandy" on the selectable layer, so
// a tap finds them; special-task objects show their damage stages.
class CandyTemplates {
public:
    // One template for all seven colours; colour and shape are set at placement.
    static Engine::Template StandardCandy(const BoardLook& look);
    static Engine::Template BombCandy(const BoardLook& look);
    static Engine::Template RocketCandy(const BoardLook& look);
    // One hit; hiding its ribbon marks it.
    static Engine::Template BoxOneSpecialTaskCandy(const BoardLook& look);
    // Two hits: the outer crate goes first, then the lid.
    static Engine::Template BoxDoubleSpecialTaskCandy(const BoardLook& look);
    static Engine::Template BalloonOneSpecialTaskCandy(const BoardLook& look);
    // Two hits: the first shows a crack.
    static Engine::Template PlateSpecialTaskCandy(const BoardLook& look);
};
