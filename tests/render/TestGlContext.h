#pragma once
#include <memory>
#include <string>

#include "engine/platform/OffscreenContext.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace Engine {

// The render tests' OpenGL ES 3 context: EGL without any display first;
// failing that, a hidden SDL window on whatever display SDL finds (under
// xvfb-run, the virtual X server's), which is how the tests run where EGL
// cannot work without one. Current from construction until destruction.
class TestGlContext {
public:
    TestGlContext();
    ~TestGlContext();
    TestGlContext(const TestGlContext&) = delete;
    TestGlContext& operator=(const TestGlContext&) = delete;

    bool valid() const { return egl_->valid() || (window_ && window_->valid()); }
    // Why neither context could be made.
    const std::string& error() const { return error_; }

private:
    std::unique_ptr<OffscreenContext> egl_;
    std::unique_ptr<SdlBackend> window_;
    std::string error_;
};

// Mesa leaks when SDL's shutdown unloads its driver; keeping the loaded
// drivers in memory lets the leak checker report only leaks of our own.
void KeepGraphicsDriversLoaded();

}  // namespace Engine
