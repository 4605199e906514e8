/*
 * Owns the GL framebuffers behind off-window drawing and gets their colour out again. Create
 * builds one framebuffer with its attachments; a multisampled target gets a second, single-sampled
 * one, and ReadPixels and BlitTo go through Resolve to reach colour that can be copied. Bind comes
 * before the draws. The constructors leave framebuffer 0 bound, while reading and blitting leave
 * other bindings behind, so callers must not count on the one they had.
 */
#include "engine/render/OffscreenTarget.h"

#include <algorithm>

namespace Engine {

OffscreenTarget::OffscreenTarget(int width, int height, int samples, bool withDepth)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4; a count of 1 or less takes the
    // single-sampled path.
    samples = std::min(samples, static_cast<int>(maxSamples));
    multisampled_ = samples > 1;
    valid_ = Create(draw_, width_, height_, multisampled_ ? samples : 0, withDepth);
    // No depth here, since Resolve copies colour only.
    if (valid_ && multisampled_) valid_ = Create(resolve_, width_, height_, 0, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

OffscreenTarget::OffscreenTarget(DepthOf depth) : width_(depth.target.width_), height_(depth.target.height_) {
    const GLuint shared = depth.target.draw_.depth;
    // Passing false leaves draw_.depth at 0, so the destructor does not delete the renderbuffer
    // that the other target owns.
    valid_ = !depth.target.multisampled_ && shared != 0 && Create(draw_, width_, height_, 0, false);
    if (valid_) {
        // Create leaves its framebuffer bound, so this attaches to it; the new attachment calls
        // for a second completeness check.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, shared);
        valid_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

OffscreenTarget::~OffscreenTarget() {
    Destroy(draw_);
    Destroy(resolve_);
}

bool OffscreenTarget::Create(Buffers& buffers, int width, int height, int samples, bool withDepth) {
    glGenFramebuffers(1, &buffers.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
    if (samples > 0) {
        glGenRenderbuffers(1, &buffers.color);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
    } else {
        glGenTextures(1, &buffers.texture);
        glBindTexture(GL_TEXTURE_2D, buffers.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffers.texture, 0);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &buffers.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth);
        // A count of 0 means single-sampled storage, so one call serves both cases; depth and
        // colour must have the same sample count for the framebuffer to be complete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers.depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void OffscreenTarget::Destroy(Buffers& buffers) {
    if (buffers.framebuffer != 0) glDeleteFramebuffers(1, &buffers.framebuffer);
    if (buffers.color != 0) glDeleteRenderbuffers(1, &buffers.color);
    if (buffers.texture != 0) glDeleteTextures(1, &buffers.texture);
    if (buffers.depth != 0) glDeleteRenderbuffers(1, &buffers.depth);
    // Zeroed names make a second call do nothing.
    buffers = {};
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, draw_.framebuffer);
    glViewport(0, 0, width_, height_);
}

GLuint OffscreenTarget::Resolve() const {
    if (!multisampled_) return draw_.framebuffer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, draw_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.framebuffer);
    // Resolving a multisampled source needs rectangles of equal size, so this step cannot scale.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolve_.framebuffer;
}

void OffscreenTarget::ReadPixels(Image& into) const {
    if (into.width() != width_ || into.height() != height_) into = Image(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolve());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, draw_.framebuffer);
}

void OffscreenTarget::BlitTo(GLuint framebuffer) const {
    // Resolving first keeps the copy legal: a multisampled source may only
    // go to a target of its own format.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolve());
    // Resolve may have left resolve_ as the draw target, so the destination is bound after it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Image OffscreenTarget::ReadPixels() const {
    Image image(width_, height_);
    ReadPixels(image);
    return image;
}

}  // namespace Engine
