#include "engine/platform/sdl/PresentPacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace Engine {

namespace {

using Steady = std::chrono::steady_clock;

double SteadyMs() {
    return std::chrono::duration<double, std::milli>(Steady::now().time_since_epoch()).count();
}

// The system's timers wake within a fraction of a millisecond, even enough a
// pace, where spinning would cost a core's tenth on a screen that does nothing.
void SleepUntilSteadyMs(double ms) {
    std::this_thread::sleep_until(Steady::time_point(
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double, std::milli>(ms))));
}

}  // namespace

PresentPacer::PresentPacer() : PresentPacer(SteadyMs, SleepUntilSteadyMs) {}

PresentPacer::PresentPacer(Clock now, SleepUntil sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

float PresentPacer::BeginFrame(int targetFps) {
    if (!waited_) WaitForTurn(targetFps);
    waited_ = false;
    const double now = now_();
    const float seconds = begun_ ? static_cast<float>((now - lastBegin_) / 1000.0) : FramePacer::kFirstFrame;
    begun_ = true;
    lastBegin_ = now;
    return seconds;
}

void PresentPacer::BeforeShow(int targetFps) {
    if (!begun_) return;
    WaitForTurn(targetFps);
    waited_ = true;
}

void PresentPacer::WaitForTurn(int targetFps) {
    // On the grid itself: a frame ready a little early waits too.
    if (now_() < pacer_.nextDueMs()) sleepUntil_(pacer_.nextDueMs());
    pacer_.Due(now_(), targetFps);
}

}  // namespace Engine
