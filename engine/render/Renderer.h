#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/FramePieces.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/MeshRenderer.h"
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
class OffscreenTarget;
class ParticleSystem;
class RenderComponent;
class SpriteRenderer;

// Draws the loaded scenes of the current World with OpenGL ES 3.0 into the
// framebuffer bound when Render is called. Needs a current GL context for
// its whole life (create it after the context, destroy it before).
//
// One frame: clear; the first active gradient background; opaque meshes
// from near to far;
// then blended meshes, sprites and particle systems, by sortingOrder and
// from far to near; then the overlay passes in the order they were added
// (the interface canvas draws there, on top). The camera's matrices are used
// as they are, so keep Screen at the target's size. GPU copies of meshes and
// textures are cached by id and version; steady-state frames allocate
// nothing.
//
// Before it draws, a frame is summed up in a FrameSignature: the values it
// is about to draw with (sizes, matrices, colours, meshes' and textures'
// versions, every overlay's own values). RenderMainIfChanged skips a frame
// whose signature equals the last drawn one's, so a still screen costs no
// drawing; an overlay pass added without a signer counts as changed in
// every frame.
//
// The background's colours are the one thing that may wait: while nothing
// else on screen changes, the background takes up its material's new colours
// at most once every kBackgroundStep seconds of the world's unscaled clock.
// A slow drift then costs a few frames a second, each a step of an 8-bit
// value or two that no eye tells from a smooth fade; a frame drawn anyway
// always shows the latest colours.
//
// With partial redraws on (SetPartialRedraw, for a target that keeps its
// pixels from frame to frame), a frame where only a small part of the screen
// changed (a pulsing button, a candy falling, a counter) redraws just that
// part: everything is drawn as in a full frame, clipped to the rectangles of
// the pieces that changed (FramePieces), so the pixels come out the same.
//
// With the background apart (SetBackgroundApart), the target holds the
// frame without its background: each pixel's colour as drawn over black,
// its alpha the share the things drawn cover (opaque meshes all of it,
// alpha blending over what lay below, additive nothing), and
// DrawBackgroundBehind finishes the frame into another target, the
// background showing through with the share left. A step of the
// background's colours then draws no scene, only that one pass. A frame
// where something glows (additive blending) keeps the background in its
// scene all the same, with the alpha of a pixel it covers, so the glow
// clips at white as it does drawn whole; its steps redraw the scene.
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
        // With partial redraws on, a signer lists what its pass draws here,
        // piece by piece; one that lists nothing counts as drawing anywhere.
        FramePieces* pieces = nullptr;
    };
    using Pass = std::function<void(Renderer& renderer, const FrameContext& frame)>;
    // Adds what the pass would draw in this frame to the frame's signature.
    using Signer = std::function<void(FrameSignature& signature, const FrameContext& frame)>;

    static constexpr double kBackgroundStep = 1.0 / 8.0;
    // A partial redraw covers the changed rectangle and this many pixels
    // around it; a change over more than kPartialShare of the frame redraws
    // it all.
    static constexpr int kPartialMargin = 2;
    static constexpr double kPartialShare = 0.6;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when a built-in shader failed to build (the log says why). The
    // meshes' program is built for the first mesh drawn, so that a first
    // frame without meshes (a loading screen, a menu) comes sooner.
    bool valid() const;

    void Render(const Camera& camera, int width, int height);
    // Renders through Camera::main(); without one it only clears and runs the
    // overlay passes. Returns whether there was a camera.
    bool RenderMain(int width, int height);
    // As RenderMain, but only when the frame would differ from the last one
    // drawn into this target, or after Invalidate(). Returns whether it drew.
    bool RenderMainIfChanged(int width, int height);
    // The next RenderMainIfChanged draws whatever the signature says (the
    // target was lost, exposed or replaced).
    void Invalidate() { drawnValid_ = false; }
    // Frames drawn since the renderer was made, the background's steps
    // drawn apart among them.
    std::uint64_t framesDrawn() const { return frames_; }
    // Of those, the frames that drew the scene: all but the steps of a
    // background drawn apart.
    std::uint64_t scenesDrawn() const { return scenes_; }
    void SetPartialRedraw(bool on) { partial_ = on; }
    // The part of the frame the last draw changed: the whole frame unless
    // it was a partial redraw.
    const PixelRect& drawnRect() const { return drawnRect_; }
    // The part of the scene the last draw redrew: drawnRect(), but with the
    // background apart, empty for a step of the background's colours alone
    // and only the part redrawn when a step came with it.
    const PixelRect& sceneRect() const { return sceneRect_; }
    // For a single-sampled target that keeps its pixels: see the class's note.
    void SetBackgroundApart(bool on);
    // Draws into the bound framebuffer, over rect (all of it unless given),
    // the frame last drawn apart into scene (or that frame's layer
    // filtered, see EdgeFilter) with the background behind it in the
    // colours that frame shows. Not counted in stats(): the caller counts
    // it (CountDrawCalls).
    void DrawBackgroundBehind(const OffscreenTarget& scene);
    void DrawBackgroundBehind(const OffscreenTarget& scene, const PixelRect& rect);
    // The background's colours the last frame drawn shows.
    const glm::vec4& backgroundTop() const { return backgroundTop_; }
    const glm::vec4& backgroundBottom() const { return backgroundBottom_; }

    void AddOverlayPass(Pass pass, Signer sign = {}) { overlays_.push_back({std::move(pass), std::move(sign)}); }

    const RenderStats& stats() const { return stats_; }
    Lighting& lighting() { return lighting_; }
    // For overlay passes: the shared quad batch and texture cache.
    QuadBatch& quads() { return quads_; }
    GpuTextureCache& textures() { return textures_; }
    // Adds draw calls made outside the renderer (overlay passes) to the stats.
    void CountDrawCalls(int calls) { stats_.drawCalls += calls; }

    // The GL_RENDERER string of the current context.
    static std::string DeviceName();
    // Whether the current context rasterises on the processor (Mesa's
    // llvmpipe or softpipe, SwiftShader), where every full-screen pass and
    // every extra sample is paid for by the game's own cores.
    static bool SoftwareDevice();

private:
    // Something to draw, with where it comes in its queue.
    struct Queued {
        RenderComponent* component;
        int order;
        float depth;
        std::uint32_t sequence;
    };
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 position;
        glm::vec3 forward;
        glm::vec3 right;
        glm::vec3 up;
        bool orthographic;
        float viewDeterminant;
    };
    struct Overlay {
        Pass draw;
        Signer sign;
    };

    // Collects and sorts what the frame draws and sums it up in signature_,
    // all but the background's colours.
    void Prepare(const Camera* camera, int width, int height);
    // Takes up the background material's colours when they differ by an
    // 8-bit step from those shown, and either the frame is drawn anyway or
    // the last step is kBackgroundStep ago. Returns whether it did.
    bool StepBackground(bool drawnAnyway);
    // Takes up the background material's colours as they are.
    void TakeBackground();
    void Sign(const Camera* camera, int width, int height);
    // Adds what the component draws to the signature and, with partial
    // redraws on, to pieces_.
    void SignPiece(const RenderComponent& component);
    void SignMesh(const MeshRenderer& renderer, FrameSignature& s) const;
    // The mesh's piece (and, with partial redraws on, its rectangle), signed
    // again only when what it is made of changed.
    const MeshRenderer::SignMemo& MeshPiece(const MeshRenderer& renderer);
    void SignSprite(const SpriteRenderer& sprite, FrameSignature& s) const;
    void SignParticles(const ParticleSystem& system, FrameSignature& s) const;
    // Where on screen a piece can draw, in pixels (FramePieces' rectangles).
    glm::vec4 MeshRect(const MeshRenderer& renderer);
    glm::vec4 SpriteRect(const SpriteRenderer& sprite) const;
    glm::vec4 ParticlesRect(const ParticleSystem& system) const;
    glm::vec4 ScreenRect(const glm::vec3* corners, int count, const glm::mat4& model) const;
    // Draws what Prepare collected, clipped to rect.
    void Draw(const Camera* camera, int width, int height, const PixelRect& rect);
    void DrawScene();
    void Collect(const View& view);
    void BeginFrame(int width, int height, const PixelRect& rect);
    // Whether this frame has a background to draw.
    bool BackgroundShown() const;
    // Whether the frame drawn now would keep its background in the scene:
    // always unless drawn apart, and apart while something glows.
    bool BackgroundInScene() const;
    // The scissor for the pixels of rect only.
    static void Clip(int width, int height, const PixelRect& rect);
    void DrawBackground();
    void DrawMesh(MeshRenderer& renderer, const View& view, bool blended);
    void AddSprite(const SpriteRenderer& sprite);
    void AddParticles(const ParticleSystem& system, const View& view);
    // The meshes' program, built the first time it is asked for.
    const ShaderProgram& MeshProgram();
    // Uses the meshes' program with what all meshes of the frame share.
    void SetFrameUniforms(const View& view);
    void RunOverlays(const Camera* camera, int width, int height);

    std::unique_ptr<ShaderProgram> meshProgram_;  // see MeshProgram
    ShaderProgram gradientProgram_;
    struct MeshUniforms {
        GLint model, normalMatrix, viewProjection, baseColor, lit, lightDirection, lightColor, skyColor, groundColor,
            camera, smoothness, rimStrength, covers, shininess;
    } mesh_{};
    GLint topColor_ = -1;
    GLint bottomColor_ = -1;
    GLint behind_ = -1;
    GLint scene_ = -1;
    GLuint emptyVertexArray_ = 0;

    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    QuadBatch quads_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> softDisc_;

    Lighting lighting_;
    RenderStats stats_;
    std::vector<Overlay> overlays_;
    std::vector<Queued> opaque_;  // near to far, so the depth test spares hidden pixels
    std::vector<Queued> blended_;
    GradientBackground* background_ = nullptr;
    Light* light_ = nullptr;
    std::uint64_t frames_ = 0;
    std::uint64_t scenes_ = 0;
    View view_{};
    FrameSignature signature_;
    std::uint64_t drawn_ = 0;  // the signature of the last frame drawn
    bool drawnValid_ = false;
    glm::vec4 backgroundTop_{0.0f};  // the colours the background is drawn with
    glm::vec4 backgroundBottom_{0.0f};
    double backgroundStepped_ = -1e300;  // when they last stepped on their own, unscaled seconds
    bool meshFrameSet_ = false;  // SetFrameUniforms ran in the frame being drawn
    bool partial_ = false;
    bool apart_ = false;
    bool backgroundInScene_ = true;  // in the last scene drawn
    glm::ivec2 frameSize_{0};
    FramePieces pieces_;
    FramePieces drawnPieces_;
    std::uint64_t viewStamp_ = 0;  // digest of the view and frame size the rectangles were worked out in
    PixelRect drawnRect_;
    PixelRect sceneRect_;
    // Meshes' bounds worked out from their vertices, by id: version and box.
    std::unordered_map<std::uint64_t, std::pair<std::uint32_t, Bounds>> meshBounds_;
};

}  // namespace Engine
