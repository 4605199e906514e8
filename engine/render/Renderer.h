#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/GpuTextureCache.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/ShaderProgram.h"

namespace Engine {

class Camera;
class GradientBackground;
class Light;
class MeshRenderer;
class ParticleSystem;
class RenderComponent;
class SpriteRenderer;

// Draws the loaded scenes of the current World with OpenGL ES 3.0 into the
// framebuffer bound when Render is called. Needs a current GL context for
// its whole life (create it after the context, destroy it before).
//
// One frame: clear; the first active gradient background; opaque meshes;
// then blended meshes, sprites and particle systems, by sortingOrder and
// from far to near; then the overlay passes in the order they were added
// (the interface canvas draws there, on top). The camera's matrices are used
// as they are, so keep Screen at the target's size. GPU copies of meshes and
// textures are cached by id and version; steady-state frames allocate
// nothing.
class Renderer {
public:
    struct Lighting {
        glm::vec3 skyColor{0.50f, 0.53f, 0.60f};
        glm::vec3 groundColor{0.30f, 0.27f, 0.26f};
        // Used while the scenes have no active Light.
        glm::vec3 lightDirection{0.35f, -0.70f, 0.62f};
        glm::vec3 lightColor{0.80f, 0.78f, 0.74f};
        glm::vec4 clearColor{0.08f, 0.08f, 0.10f, 1.0f};
    };

    // What an overlay pass draws into; camera is null when the frame had none.
    struct FrameContext {
        const Camera* camera = nullptr;
        int width = 0;
        int height = 0;
    };
    using Pass = std::function<void(Renderer& renderer, const FrameContext& frame)>;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when a built-in shader failed to build (the log says why).
    bool valid() const;

    void Render(const Camera& camera, int width, int height);
    // Renders through Camera::main(); without one it only clears and runs the
    // overlay passes. Returns whether there was a camera.
    bool RenderMain(int width, int height);

    void AddOverlayPass(Pass pass) { overlays_.push_back(std::move(pass)); }

    const RenderStats& stats() const { return stats_; }
    Lighting& lighting() { return lighting_; }
    // For overlay passes: the shared quad batch and texture cache.
    QuadBatch& quads() { return quads_; }
    GpuTextureCache& textures() { return textures_; }
    // Adds draw calls made outside the renderer (overlay passes) to the stats.
    void CountDrawCalls(int calls) { stats_.drawCalls += calls; }

    // The GL_RENDERER string of the current context.
    static std::string DeviceName();

private:
    struct Blended {
        RenderComponent* component;
        int order;
        float depth;
        std::uint32_t sequence;
    };
    struct View;

    void Collect(const View& view);
    void BeginFrame(int width, int height);
    void DrawBackground();
    void DrawMesh(MeshRenderer& renderer, const View& view, bool blended);
    void AddSprite(const SpriteRenderer& sprite);
    void AddParticles(const ParticleSystem& system, const View& view);
    void SetFrameUniforms(const View& view);
    void RunOverlays(const Camera* camera, int width, int height);

    ShaderProgram meshProgram_;
    ShaderProgram gradientProgram_;
    struct MeshUniforms {
        GLint model, normalMatrix, viewProjection, baseColor, lit, lightDirection, lightColor, skyColor, groundColor,
            camera, smoothness, rimStrength;
    } mesh_{};
    GLint topColor_ = -1;
    GLint bottomColor_ = -1;
    GLuint emptyVertexArray_ = 0;

    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    QuadBatch quads_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> softDisc_;

    Lighting lighting_;
    RenderStats stats_;
    std::vector<Pass> overlays_;
    std::vector<MeshRenderer*> opaque_;
    std::vector<Blended> blended_;
    GradientBackground* background_ = nullptr;
    Light* light_ = nullptr;
    std::uint64_t frames_ = 0;
};

}  // namespace Engine
