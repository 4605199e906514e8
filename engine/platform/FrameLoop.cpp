/*
 * Drives a World from a Backend one frame at a time until a close, a quit or a limit ends the run.
 */
#include "engine/platform/FrameLoop.h"

#include "engine/core/World.h"
#include "engine/platform/Backend.h"

namespace Engine {

namespace {
bool LimitReached(const World& world, RunLimits limits, std::uint64_t frames, double elapsed) {
    if (world.quitting()) return true;
    if (limits.frames > 0 && frames >= limits.frames) return true;
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    return limits.seconds > 0.0 && elapsed >= limits.seconds - 1e-9;
}
}  // namespace

std::optional<float> RunFrame(World& world, Backend& backend) {
    if (!backend.PollEvents(world)) return std::nullopt;
    const float dt = backend.NextFrameDelta();
    world.Frame(dt);
    backend.Present(world);
    return dt;
}

std::uint64_t RunFrameLoop(World& world, Backend& backend, RunLimits limits) {
    std::uint64_t frames = 0;
    double elapsed = 0.0;
    while (!LimitReached(world, limits, frames, elapsed)) {
        const std::optional<float> dt = RunFrame(world, backend);
        if (!dt) break;
        elapsed += *dt;
        ++frames;
    }
    // The world may have quit during a frame, so Quit is called here only if it has not.
    if (!world.quitting()) world.Quit();
    return frames;
}

}  // namespace Engine
