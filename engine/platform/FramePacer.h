#pragma once

namespace Engine {

// Paces frames to a target rate. Frames are due on a grid of the target's
// period, with a little slack for the ticks' jitter; after a stall (a hidden
// tab, a frame that took over a period too long) the grid starts again from
// the next tick. In the browser the display's refresh drives the ticks
// (requestAnimationFrame): on a 120 Hz screen every other tick runs a frame,
// on a 90 Hz one two ticks in three, at or below the target every tick. The
// desktop loop sleeps until the next frame is due (PresentPacer).
class FramePacer {
public:
    static constexpr double kSlackMs = 2.0;
    static constexpr float kFirstFrame = 1.0f / 60.0f;

    // Whether the tick at nowMs (any origin, not going back) runs a frame;
    // targetFps <= 0 runs every tick.
    bool Due(double nowMs, int targetFps);
    // The next tick runs a frame of kFirstFrame, as the very first did: for
    // a page shown again, whose hidden time must not pass in the game.
    void Restart() { started_ = false; }
    // When the next frame is due on the grid, once Due has been asked (Due
    // answers true from kSlackMs before).
    double nextDueMs() const { return next_; }
    // Seconds between the last two frames that were due (kFirstFrame after
    // the first).
    float frameSeconds() const { return frameSeconds_; }

private:
    bool started_ = false;
    double last_ = 0.0;
    double next_ = 0.0;
    float frameSeconds_ = kFirstFrame;
};

}  // namespace Engine
