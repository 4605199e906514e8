/*
 * Gathers quads in a CPU-side vertex array and sends them to GL in runs that share a texture and a
 * blend mode. Begin sets the camera, Add fills the array and calls Flush when the run must break,
 * and End draws the rest and resets depth writes and blending. The index buffer never changes,
 * because each quad uses the same corner pattern shifted by four vertices.
 */
#include "engine/render/gl/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/ShaderSources.h"

namespace Engine {

namespace {
// Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Alpha is blended apart from colour so that the target's alpha stays the share of the pixel
// covered: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Additive quads add light but cover
// nothing, so they leave that alpha as it was.
void ApplyBlend(BlendMode blend) {
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
}  // namespace

// The uniform lookups rely on program_ being declared before them in the class, since members are
// built in declaration order.
QuadBatch::QuadBatch()
    : program_("Quad", ShaderSources::kQuadVertex, ShaderSources::kQuadFragment),
      viewProjection_(program_.Uniform("u_viewProjection")),
      texture_(program_.Uniform("u_texture")),
      oneChannel_(program_.Uniform("u_oneChannel")),
      vertices_(static_cast<std::size_t>(kMaxQuads) * 4) {
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // Quad 1 starts at vertex 4 and gets indices 4, 5, 6, 4, 6, 7. With 512 quads the highest
        // index is 2047; 16-bit indices would run out past 16384 quads.
        const auto base = static_cast<std::uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr,
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Quads still pending from an earlier run are dropped, not drawn. The matrix is stored in the
// program, so the flushes of this run need not set it again.
void QuadBatch::Begin(const glm::mat4& viewProjection) {
    quads_ = 0;
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(texture_, 0);
    currentBlend_ = BlendMode::Alpha;
    currentTexture_ = {};
}

void QuadBatch::Add(const GpuTexture& texture, BlendMode blend, const glm::vec3 (&corners)[4], const glm::vec4& uvRect,
                    const glm::vec4& color) {
    // The rectangle (0, 0, 0.5, 1) becomes (0, 0), (0.5, 0), (0.5, 1), (0, 1), matching the corner
    // order.
    const glm::vec2 uvs[4] = {{uvRect.x, uvRect.y}, {uvRect.z, uvRect.y}, {uvRect.z, uvRect.w}, {uvRect.x, uvRect.w}};
    Add(texture, blend, corners, uvs, color);
}

void QuadBatch::Add(const GpuTexture& texture, BlendMode blend, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
                    const glm::vec4& color) {
    // Flush draws with the current texture and blend, so it has to run before they are replaced
    // below.
    if (quads_ > 0 && (texture.name != currentTexture_.name || blend != currentBlend_)) Flush();
    // The 513th quad of a run draws the first 512 and then starts again at the front of the array.
    if (quads_ == static_cast<std::size_t>(kMaxQuads)) Flush();
    currentTexture_ = texture;
    currentBlend_ = blend;
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    Vertex* v = &vertices_[quads_ * 4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = corners[i];
        v[i].uv = uvs[i];
        std::copy(rgba, rgba + 4, v[i].color);
    }
    ++quads_;
}

void QuadBatch::Flush() {
    // The count is reset even when the program is invalid; otherwise Add would go on to write past
    // the end of vertices_.
    if (quads_ == 0 || !program_.valid()) {
        quads_ = 0;
        return;
    }
    // Other draws may run between two flushes: set everything again.
    program_.Use();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    ApplyBlend(currentBlend_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentTexture_.name);
    glUniform1i(oneChannel_, currentTexture_.oneChannel ? 1 : 0);
    glBindVertexArray(vertexArray_);
    // The vertex array does not record this binding, and glBufferSubData writes to whatever buffer
    // is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads_ * 4 * sizeof(Vertex)), vertices_.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_ * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
    quads_ = 0;
}

void QuadBatch::End() {
    Flush();
    // Depth writes must be on again before the next depth clear, which obeys the mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Engine
