#pragma once
#include <cstdint>
#include <optional>

namespace Engine {

class Backend;
class World;

// When a run stops on its own; zero means no limit.
struct RunLimits {
    std::uint64_t frames = 0;
    double seconds = 0.0;
};

// One frame: the backend's events, its frame time, the world's frame, the
// present. Returns the frame's seconds; empty, and no frame is run, when the
// backend reported a close. Loops driven from outside, like the browser's,
// call this once per tick.
std::optional<float> RunFrame(World& world, Backend& backend);

// Runs frames until the backend reports a close, the world quits or a limit
// is reached, then quits the world (OnApplicationQuit on every component).
// Returns the number of frames run.
std::uint64_t RunFrameLoop(World& world, Backend& backend, RunLimits limits);

}  // namespace Engine
