#pragma once

namespace Engine {
class Scene;
class World;
}  // namespace Engine

class DebugStatsFeed;

// The developer overlay (twirl --debugger): a canvas over everything else
// ("DebuggerCanvas", drawn after the transition's), holding a translucent
// panel at the top left, below the level's top panel, with the
// ZuDebuggerCanvas the figures are drawn on and the DebugStatsFeed that
// draws them. The overlay never takes a tap: everything under it plays as
// without it.
//
//   DebuggerOverlayBuilder::Install(world);   // after GameBoot::Start
//
// builds it into "ManagerScene" whenever that scene loads, so it lives as
// long as the managers, across every level.
class DebuggerOverlayBuilder {
public:
    static constexpr int kSortingOrder = 1000;

    static void Install(Engine::World& world);
    // The overlay as a root object of scene.
    static DebugStatsFeed* Build(Engine::Scene& scene);
};
