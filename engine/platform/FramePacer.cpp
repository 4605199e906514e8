/*
 * Decides tick by tick whether a frame runs, carrying the last frame's time and the next due time
 * between calls.
 */
#include "engine/platform/FramePacer.h"

namespace Engine {

bool FramePacer::Due(double nowMs, int targetFps) {
    const double period = targetFps > 0 ? 1000.0 / targetFps : 0.0;
    if (!started_) {
        started_ = true;
        last_ = nowMs;
        next_ = nowMs + period;
        frameSeconds_ = kFirstFrame;
        return true;
    }
    if (nowMs < next_ - kSlackMs) return false;
    frameSeconds_ = static_cast<float>((nowMs - last_) / 1000.0);
    last_ = nowMs;
    // Stepping from next_ rather than nowMs keeps one tick's jitter from shifting later frames.
    next_ += period;
    if (next_ < nowMs) next_ = nowMs + period;
    return true;
}

}  // namespace Engine
