#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Engine {

// Collects textured, coloured quads and draws them in as few calls as the
// texture and blend changes allow. Sprites, particles and the interface all
// go through it. The vertex store is sized once; nothing is allocated per
// frame.
class QuadBatch {
public:
    // Quads drawn in one call at most: more than a frame of play draws in
    // one run (a few hundred); a longer run draws in pieces.
    static constexpr int kMaxQuads = 512;

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a run of quads seen through viewProjection. Depth testing is left
    // as the caller set it; quads draw blended, without depth writes or
    // culling. Other draws may come between Add calls if Flush comes first.
    void Begin(const glm::mat4& viewProjection);
    // Corners in order bottom left, bottom right, top right, top left; uv as
    // min u, min v, max u, max v. A texture or blend change draws what is
    // pending first.
    void Add(const GpuTexture& texture, BlendMode blend, const glm::vec3 (&corners)[4], const glm::vec4& uvRect,
             const glm::vec4& color);
    // Any convex quadrilateral, each corner with its own uv (the pieces of a
    // radial fill); drawn as the triangles 0-1-2 and 0-2-3.
    void Add(const GpuTexture& texture, BlendMode blend, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
             const glm::vec4& color);
    // Draws what is pending.
    void Flush();
    void End();

    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        std::uint8_t color[4];
    };

    ShaderProgram program_;
    GLint viewProjection_ = -1;
    GLint texture_ = -1;
    GLint oneChannel_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::size_t quads_ = 0;
    GpuTexture currentTexture_;
    BlendMode currentBlend_ = BlendMode::Alpha;
    int drawCalls_ = 0;
};

}  // namespace Engine
