#include "engine/render/EdgeFilter.h"

#include "engine/render/OffscreenTarget.h"
#include "engine/render/gl/ShaderSources.h"

namespace Engine {

EdgeFilter::EdgeFilter()
    : program_("EdgeFilter", ShaderSources::kEdgeFilterVertex, ShaderSources::kEdgeFilterFragment),
      frame_(program_.Uniform("u_frame")),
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
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colorTexture());
    glUniform1i(frame_, 0);
    glUniform2f(texel_, 1.0f / static_cast<float>(source.width()), 1.0f / static_cast<float>(source.height()));
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace Engine
