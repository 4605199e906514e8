#pragma once
#include <string>

#include "engine/platform/Backend.h"

namespace Engine {

class SdlBackend;

// A window run for a picture: the window's events and frames, but on a fixed
// clock (every frame lasts frameTime, none waits for the wall clock), so the
// frame after S seconds shows the same game on every machine. Save writes the
// frame last presented.
class ScreenshotBackend final : public Backend {
public:
    explicit ScreenshotBackend(SdlBackend& window, float frameTime = 1.0f / 60.0f);

    bool PollEvents(World& world) override;
    float NextFrameDelta() override { return frameTime_; }
    void Present(World& world) override;

    // Writes the last frame as a PNG; false (with a log line) when there is
    // no frame yet or the file cannot be written.
    bool Save(const std::string& path) const;

private:
    SdlBackend& window_;
    float frameTime_;
};

}  // namespace Engine
