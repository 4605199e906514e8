#pragma once
#include <cstdint>

namespace Engine {

class Backend;
class World;

// When a run stops on its own; zero means no limit.
struct RunLimits {
    std::uint64_t frames = 0;
    double seconds = 0.0;
};

// Runs frames until the backend reports a close, the world quits or a limit
// is reached, then quits the world (OnApplicationQuit on every component).
// Returns the number of frames run.
std::uint64_t RunFrameLoop(World& world, Backend& backend, RunLimits limits);

}  // namespace Engine
