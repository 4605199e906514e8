#pragma once
#include <memory>

#include "engine/render/FramePieces.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Engine {

class OffscreenTarget;

// Smooths the edges of a finished single-sampled frame (see
// ShaderSources::kEdgeFilterFragment) while copying it into another
// framebuffer. On a software rasteriser this costs a fraction of four-times
// multisampling; flat areas come through untouched. A full-screen pass
// copies and flags the edges in the target's depth buffer, a second one
// smooths the flagged pixels only: give the target a depth buffer, or the
// second pass does the whole frame (same pixels, more work). Needs a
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

    bool valid() const { return program_.valid() && copy_.valid(); }
    // Draws source's frame, filtered, into framebuffer (0 is the window's)
    // of the same size. source must be single-sampled. Overwrites the
    // target's depth in the pixels it draws.
    void Apply(const OffscreenTarget& source, GLuint framebuffer) const;
    // The same for the pixels of rect only; the others keep what they hold.
    void Apply(const OffscreenTarget& source, GLuint framebuffer, const PixelRect& rect) const;

    // For a scene drawn apart from a smooth background (see
    // Renderer::SetBackgroundApart): marks in into's stencil the pixels
    // near which layers, the scene, is not the same colour and alpha all
    // round, as far as the filter looks for an edge (past a few 8-bit
    // steps). Any other pixel's filtered colour is its own, whatever
    // background goes behind, as long as the background's luminance changes
    // by less than kSmoothBackground between pixels two apart. into needs a
    // stencil buffer; its colour is left alone. Only the pixels of rect are
    // marked again; the others keep their marks.
    void MarkEdges(const OffscreenTarget& layers, const OffscreenTarget& into, const PixelRect& rect);
    static constexpr float kSmoothBackground = 1.0f / 128.0f;
    // Apply, over the pixels MarkEdges last marked in into only.
    void ApplyMarked(const OffscreenTarget& source, const OffscreenTarget& into) const;

private:
    // Draws the filter over the pixels the scissor and stencil let through.
    void Filter(const OffscreenTarget& source) const;

    ShaderProgram program_;
    ShaderProgram copy_;  // copies, flagging the pixels program_ has work on
    std::unique_ptr<ShaderProgram> marks_;  // built when first asked for
    GLint layers_ = -1;
    GLint frame_ = -1;
    GLint copyFrame_ = -1;
    GLint texel_ = -1;
    GLuint vertexArray_ = 0;
};

}  // namespace Engine
