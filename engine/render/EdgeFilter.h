#pragma once
#include "engine/render/FramePieces.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Engine {

class OffscreenTarget;

// Smooths the edges of a finished single-sampled frame in one full-screen
// pass (see ShaderSources::kEdgeFilterFragment) while copying it into
// another framebuffer. On a software rasteriser this costs a fraction of
// four-times multisampling; flat areas come through untouched. Needs a
// current GL context for its whole life.
class EdgeFilter {
public:
    EdgeFilter();
    ~EdgeFilter();
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;

    // How far from a pixel the filter reads: a change of the source within
    // this many pixels can change the pixel's result.
    static constexpr int kReach = 6;

    bool valid() const { return program_.valid(); }
    // Draws source's frame, filtered, into framebuffer (0 is the window's)
    // of the same size. source must be single-sampled.
    void Apply(const OffscreenTarget& source, GLuint framebuffer) const;
    // The same for the pixels of rect only; the others keep what they hold.
    void Apply(const OffscreenTarget& source, GLuint framebuffer, const PixelRect& rect) const;

private:
    ShaderProgram program_;
    GLint frame_ = -1;
    GLint texel_ = -1;
    GLuint vertexArray_ = 0;
};

}  // namespace Engine
