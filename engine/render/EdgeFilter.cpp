#include "engine/render/EdgeFilter.h"

#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/gl/ShaderSources.h"

namespace Engine {

namespace {

// The filter's source with `define` set, on the line after #version.
std::string WithDefine(const char* source, const char* define) {
    std::string text(source);
    text.insert(text.find('\n') + 1, std::string("#define ") + define + "\n");
    return text;
}

}  // namespace

EdgeFilter::EdgeFilter()
    : program_("EdgeFilter", ShaderSources::kEdgeFilterVertex, ShaderSources::kEdgeFilterFragment),
      copy_("EdgeCopy", ShaderSources::kEdgeFilterVertex,
            WithDefine(ShaderSources::kEdgeFilterFragment, "FLAG_EDGES").c_str()),
      frame_(program_.Uniform("u_frame")),
      copyFrame_(copy_.Uniform("u_frame")),
      texel_(program_.Uniform("u_texel")) {
    glGenVertexArrays(1, &vertexArray_);
}

EdgeFilter::~EdgeFilter() { glDeleteVertexArrays(1, &vertexArray_); }

void EdgeFilter::Apply(const OffscreenTarget& source, GLuint framebuffer) const {
    Apply(source, framebuffer, {0, 0, source.width(), source.height()});
}

void EdgeFilter::Apply(const OffscreenTarget& source, GLuint framebuffer, const PixelRect& rect) const {
    if (!valid() || source.colorTexture() == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    Filter(source);
    glDisable(GL_SCISSOR_TEST);
}

void EdgeFilter::MarkEdges(const OffscreenTarget& layers, const OffscreenTarget& into, const PixelRect& rect) {
    if (!marks_) {
        marks_ = std::make_unique<ShaderProgram>("EdgeMarks", ShaderSources::kEdgeFilterVertex,
                                                 ShaderSources::kEdgeMarksFragment);
        layers_ = marks_->Uniform("u_layers");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer());
    glViewport(0, 0, into.width(), into.height());
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    glStencilMask(0xFF);
    glClearStencil(marks_->valid() ? 0 : 1);  // without the program every pixel counts as marked
    glClear(GL_STENCIL_BUFFER_BIT);
    if (!marks_->valid() || layers.colorTexture() == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    marks_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layers.colorTexture());
    glUniform1i(layers_, 0);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void EdgeFilter::ApplyMarked(const OffscreenTarget& source, const OffscreenTarget& into) const {
    if (!valid() || source.colorTexture() == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Filter(source);
    glDisable(GL_STENCIL_TEST);
}

void EdgeFilter::Filter(const OffscreenTarget& source) const {
    glViewport(0, 0, source.width(), source.height());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colorTexture());
    glBindVertexArray(vertexArray_);

    // Most pixels are on no edge, and a software rasteriser runs a shader's
    // every branch for every pixel: so the cheap test copies them all and
    // flags the edges in the depth buffer, and the smoothing runs only where
    // the depth test lets it through, which skips whole blocks of pixels
    // with no edge. Into a framebuffer without depth the test always passes
    // and the smoothing pass does it all, to the same pixels.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    copy_.Use();
    glUniform1i(copyFrame_, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);  // the triangle lies at depth 0.5, edges are flagged 0
    program_.Use();
    glUniform1i(frame_, 0);
    glUniform2f(texel_, 1.0f / static_cast<float>(source.width()), 1.0f / static_cast<float>(source.height()));
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace Engine
