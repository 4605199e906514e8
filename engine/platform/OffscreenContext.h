#pragma once
#include <string>

namespace Engine {

// An OpenGL ES 3.0 context without a window or display server, through EGL
// (Mesa's surfaceless platform when there is one, else the default display
// with a small pbuffer). Render into an OffscreenTarget. Current on the
// creating thread from construction until destruction.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool valid() const { return context_ != nullptr; }
    // Why the context could not be made, when it could not.
    const std::string& error() const { return error_; }

private:
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace Engine
