#pragma once

namespace Engine {
class GameObject;
}

class LooneyToonsScript;

// The circle transition as an overlay canvas above every other one: a
// "TransitionCanvas" holding the masking "Circle" (open wide enough to
// uncover any portrait screen, its own picture hidden) and under it a black
// full-screen "Cutout", which shows only outside the circle. Nothing of it
// takes pointer input.
//
// Usage, in a scene's build:
//   LooneyToonsScript* circle = TransitionBuilder::Build(sceneRoot);
// then circle->CloseTheCircle(0.5f, true) to cover the screen and finish
// the level, circle->OpenTheCircle(0.5f) to uncover it again.
class TransitionBuilder {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr float kOpenWidth = 3200.0f;    // canvas units
    static constexpr float kCutoutSize = 6000.0f;   // canvas units, beyond any screen

    static LooneyToonsScript* Build(Engine::GameObject& parent);
};
