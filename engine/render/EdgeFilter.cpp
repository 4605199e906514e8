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
      layer_(program_.Uniform("u_layer")),
      copyLayer_(copy_.Uniform("u_layer")),
      texel_(program_.Uniform("u_texel")),
      behind_(program_.Uniform("u_behind")),
      copyBehind_(copy_.Uniform("u_behind")) {
    glGenVertexArrays(1, &vertexArray_);
}

EdgeFilter::~EdgeFilter() { glDeleteVertexArrays(1, &vertexArray_); }

glm::vec2 EdgeFilter::Behind(const glm::vec4& bottom, const glm::vec4& top) {
    const glm::vec3 weights(0.299f, 0.587f, 0.114f);
    const glm::vec2 luma(glm::dot(glm::vec3(bottom), weights), glm::dot(glm::vec3(top), weights));
    return glm::round(luma / kBehindStep) * kBehindStep;
}

void EdgeFilter::Apply(const OffscreenTarget& source, GLuint framebuffer) const {
    Apply(source, framebuffer, {0, 0, source.width(), source.height()}, glm::vec2(0.0f));
}

void EdgeFilter::Apply(const OffscreenTarget& layer, GLuint framebuffer, const PixelRect& rect,
                       glm::vec2 behind) const {
    if (!valid() || layer.colorTexture() == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, layer.width(), layer.height());
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer.colorTexture());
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
    glUniform1i(copyLayer_, 0);
    glUniform2f(copyBehind_, behind.x, behind.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);  // the triangle lies at depth 0.5, edges are flagged 0
    program_.Use();
    glUniform1i(layer_, 0);
    glUniform2f(texel_, 1.0f / static_cast<float>(layer.width()), 1.0f / static_cast<float>(layer.height()));
    glUniform2f(behind_, behind.x, behind.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace Engine
