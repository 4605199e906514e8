#pragma once
#include "engine/render/Image.h"
#include "engine/render/gl/GlApi.h"

namespace Engine {

// A framebuffer object to render into without a window: colour and (unless
// a later pass only copies into it) depth and stencil, multisampled when
// asked (and supported), resolved when read back. A
// single-sampled target keeps its colour in a texture that later passes can
// sample (colorTexture()). Needs a current GL context for its whole life.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, int samples = 4, bool withDepth = true);
    // Single-sampled, of another target's size, drawing with its depth and
    // stencil: for passes that use them only between that target's own
    // draws, which must not need what those passes leave there. The other
    // target must be single-sampled with depth, and outlive this one.
    struct DepthOf {
        const OffscreenTarget& target;
    };
    explicit OffscreenTarget(DepthOf depth);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool valid() const { return valid_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Makes this the target of the following draws.
    void Bind() const;
    // The framebuffer draws go to, for another target's BlitTo.
    GLuint framebuffer() const { return draw_.framebuffer; }
    // The colour as a bilinear texture; 0 for a multisampled target.
    GLuint colorTexture() const { return draw_.texture; }
    // The last frame, rows from the bottom up; reuses into's storage.
    void ReadPixels(Image& into) const;
    Image ReadPixels() const;
    // Copies the last frame into another framebuffer of the same size (0 is
    // the window's), whatever its sample count and format.
    void BlitTo(GLuint framebuffer) const;

private:
    struct Buffers {
        GLuint framebuffer = 0;
        GLuint color = 0;    // a multisampled target's colour...
        GLuint texture = 0;  // ... or a single-sampled one's
        GLuint depth = 0;
    };
    static bool Create(Buffers& buffers, int width, int height, int samples, bool withDepth);
    // The single-sampled framebuffer holding the last frame.
    GLuint Resolve() const;
    static void Destroy(Buffers& buffers);

    int width_;
    int height_;
    Buffers draw_;
    Buffers resolve_;  // single-sampled copy, only when drawing multisampled
    bool multisampled_ = false;
    bool valid_ = false;
};

}  // namespace Engine
