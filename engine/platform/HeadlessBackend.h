#pragma once
#include "engine/platform/Backend.h"

namespace Engine {

// No window, no audio device: every frame lasts exactly frameTime seconds.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}
    bool PollEvents(World&) override { return true; }
    float NextFrameDelta() override { return frameTime_; }
    void Present(World&) override {}

private:
    float frameTime_;
};

}  // namespace Engine
