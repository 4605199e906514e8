#pragma once
#include "engine/render/gl/GlApi.h"

namespace Engine {

// Keeps the driver at most one frame behind: Mark() after a frame's last
// command, WaitForLast() before the next frame draws. A software rasteriser
// keeps every queued frame's binned triangles (about 15 MB for a board in
// play) until it has drawn them, and a swap that copies nothing (a pbuffer,
// SDL's offscreen driver) never waits for them, so without the fence frames
// pile up in memory. The frame drawn meanwhile still overlaps the last one's
// rasterisation. Needs a current GL context for its whole life.
class FrameFence {
public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    void Mark();
    // Returns at once when no frame is marked or the marked one is done.
    void WaitForLast();

private:
    void Release();

    GLsync fence_ = nullptr;
};

}  // namespace Engine
