#pragma once
#include <glm/glm.hpp>

#include "engine/render/FramePieces.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Engine {

class OffscreenTarget;

// Smooths the edges of a single-sampled frame (see
// ShaderSources::kEdgeFilterFragment) while copying it into another
// framebuffer. On a software rasteriser this costs a fraction of four-times
// multisampling; flat areas come through untouched. The frame may be a
// layer that a vertical gradient goes behind later (colours over black,
// alpha the share covered; Renderer::SetBackgroundApart): the filter then
// finds the edges the finished frame will show and keeps the alpha. A
// full-screen pass copies and flags the edges in the target's depth
// buffer, a second one smooths the flagged pixels only: give the target a
// depth buffer, or the second pass does the whole frame (same pixels, more
// work). Needs a current GL context for its whole life.
class EdgeFilter {
public:
    EdgeFilter();
    ~EdgeFilter();
    EdgeFilter(const EdgeFilter&) = delete;
    EdgeFilter& operator=(const EdgeFilter&) = delete;

    // How far from a pixel the filter reads: a change of the source within
    // this many pixels can change the pixel's result.
    static constexpr int kReach = 6;
    // The background's luminance counts in steps of this size: a layer
    // filtered for one background is filtered alike for any other of the
    // same steps, so a slow drift of the background's colours needs it
    // filtered again only when a step is crossed. Half a step (two 8-bit
    // values) is far below the smallest jump the filter takes for an edge.
    static constexpr float kBehindStep = 1.0f / 64.0f;
    // What the filter takes for the luminance of a gradient from bottom to
    // top: (bottom, top), in whole kBehindSteps.
    static glm::vec2 Behind(const glm::vec4& bottom, const glm::vec4& top);

    bool valid() const { return program_.valid() && copy_.valid(); }
    // Draws source's frame, filtered, into framebuffer (0 is the window's)
    // of the same size; source covers every pixel (alpha 1). source must
    // be single-sampled. Overwrites the target's depth in the pixels it draws.
    void Apply(const OffscreenTarget& source, GLuint framebuffer) const;
    // The same for the pixels of rect of a layer that a background of
    // luminance `behind` (see Behind) goes behind; the others keep what
    // they hold.
    void Apply(const OffscreenTarget& layer, GLuint framebuffer, const PixelRect& rect, glm::vec2 behind) const;

private:
    ShaderProgram program_;
    ShaderProgram copy_;  // copies, flagging the pixels program_ has work on
    GLint layer_ = -1;
    GLint copyLayer_ = -1;
    GLint texel_ = -1;
    GLint behind_ = -1;
    GLint copyBehind_ = -1;
    GLuint vertexArray_ = 0;
};

}  // namespace Engine
