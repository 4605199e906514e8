#pragma once
#include <functional>

#include "engine/platform/FramePacer.h"

namespace Engine {

// Paces the desktop loop to a target rate, where a frame either shows
// something new or shows nothing: a frame that is shown waits for its turn
// just before its swap, so frames reach the screen a period apart however
// long each took to draw (as a swap waiting for the display's refresh
// would); a frame that shows nothing waits before its logic. Turns come on
// FramePacer's grid: a frame that ends late is followed by a shorter wait,
// one that ends over a period late starts the grid again. The clock is in
// milliseconds; tests give their own clock and sleep.
class PresentPacer {
public:
    using Clock = std::function<double()>;
    // Returns once the clock has reached the given time.
    using SleepUntil = std::function<void(double)>;

    // The system's steady clock, sleeping (never spinning) while it waits.
    PresentPacer();
    PresentPacer(Clock now, SleepUntil sleepUntil);

    // Before a frame's logic, with Time::targetFrameRate (<= 0: no cap):
    // waits if the frame before showed nothing, and returns the seconds since
    // the frame before began (FramePacer::kFirstFrame for the first).
    float BeginFrame(int targetFps);
    // Just before a frame is shown. Frames not begun with BeginFrame are not
    // paced: their loop keeps a clock of its own (a screenshot run's).
    void BeforeShow(int targetFps);

private:
    void WaitForTurn(int targetFps);

    FramePacer pacer_;
    Clock now_;
    SleepUntil sleepUntil_;
    bool begun_ = false;
    bool waited_ = true;  // the first frame waits for nothing before it
    double lastBegin_ = 0.0;
};

}  // namespace Engine
