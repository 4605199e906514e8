#pragma once

namespace Engine {

// Runs due timers and per-frame streams; World calls it after Update.
class Scheduler {
public:
    void Update();
};

}  // namespace Engine
