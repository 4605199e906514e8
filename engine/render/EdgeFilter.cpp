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
    glViewport(0, 0, source.width(), source.height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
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
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
