/*
 * Turns the components of the current World into OpenGL draw calls, and can skip or narrow the
 * drawing when little has changed. Prepare comes first: it fills and sorts the opaque and blended
 * queues for a camera and signs the result. Draw then records that signature and its pieces as the
 * picture shown, clears, draws the scene and runs the overlays. RenderMainIfChanged sits between
 * the two and compares the new signature with the recorded one. Background colours stay out of the
 * signature and pass through backgroundTop_ and backgroundBottom_, so they can step at their own
 * pace.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/ShaderSources.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// How often caches drop the GPU copies of meshes and textures that are gone.
constexpr std::uint64_t kSweepInterval = 300;

// White throughout, with the shape in alpha alone: 1 at the centre, about 0.38 halfway out (0.5 to
// the power 1.4) and 0 from the rim on. The clamp keeps the corners, where r reaches about 1.41,
// from raising a negative number to a fraction.
std::shared_ptr<Texture> SoftDisc() {
    return Texture::FromFunction(64, 64, [](glm::vec2 uv) {
        const float r = glm::length(uv * 2.0f - 1.0f);
        const float edge = std::clamp(1.0f - r, 0.0f, 1.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, std::pow(edge, 1.4f));
    });
}

// Alpha has its own factors because the target's alpha keeps how much of a pixel is covered.
// Additive colour leaves it as it was; alpha blending builds it up, so 0.5 drawn over 0.5 gives
// 0.75.
void SetBlendState(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Sets both the winding and the culled side, since GL keeps them from one mesh to the next. A cull
// of 0 shows both sides, 1 drops front faces and other values drop back faces.
void SetCullState(int cull, bool mirrored) {
    // Outward faces turn clockwise on screen through a mirroring transform.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    if (cull == 0) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
}

// Chooses the queue in Collect, not the final blending. Sprites and particles answer Alpha
// whatever their own setting, so they are sorted back to front with the blended things; their own
// blend is applied when their quads are added.
BlendMode BlendOf(const RenderComponent& c) {
    switch (c.renderKind()) {
        case RenderKind::Mesh: {
            const auto& material = static_cast<const MeshRenderer&>(c).sharedMaterial();
            return material ? material->blend() : BlendMode::Opaque;
        }
        case RenderKind::Sprite:
        case RenderKind::Particles: return BlendMode::Alpha;
        default: return BlendMode::Opaque;
    }
}

// Whether c adds its colour to what lies below.
bool Glows(const RenderComponent& c) {
    // Sprites and particles are asked directly because BlendOf reports Alpha for them. A particle
    // system with nothing alive adds no light, so it does not count.
    switch (c.renderKind()) {
        case RenderKind::Sprite: return static_cast<const SpriteRenderer&>(c).blend() == BlendMode::Additive;
        case RenderKind::Particles: {
            const auto& particles = static_cast<const ParticleSystem&>(c);
            return particles.particleCount() > 0 && particles.settings().blend == BlendMode::Additive;
        }
        default: return BlendOf(c) == BlendMode::Additive;
    }
}

}  // namespace

Renderer::Renderer()
    : gradientProgram_("Gradient", ShaderSources::kGradientVertex, ShaderSources::kGradientFragment),
      white_(Texture::FromFunction(1, 1, [](glm::vec2) { return glm::vec4(1.0f); })),
      softDisc_(SoftDisc()) {
    topColor_ = gradientProgram_.Uniform("u_topColor");
    bottomColor_ = gradientProgram_.Uniform("u_bottomColor");
    behind_ = gradientProgram_.Uniform("u_behind");
    scene_ = gradientProgram_.Uniform("u_scene");
    // A core profile draws nothing without a vertex array bound, even when the shader reads no
    // attributes, as with the gradient's single triangle.
    glGenVertexArrays(1, &emptyVertexArray_);
    opaque_.reserve(256);
    blended_.reserve(256);
}

Renderer::~Renderer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

// The mesh program is built on first use, so this can be true at startup and turn false once a
// mesh has been drawn.
bool Renderer::valid() const { return gradientProgram_.valid() && (!meshProgram_ || meshProgram_->valid()); }

const ShaderProgram& Renderer::MeshProgram() {
    if (meshProgram_) return *meshProgram_;
    meshProgram_ = std::make_unique<ShaderProgram>("Mesh", ShaderSources::kMeshVertex, ShaderSources::kMeshFragment);
    const ShaderProgram& p = *meshProgram_;
    // Filled by position: these names must stay in the same order as the members of mesh_, or
    // values go to the wrong uniforms.
    mesh_ = {p.Uniform("u_model"),          p.Uniform("u_normalMatrix"), p.Uniform("u_viewProjection"),
             p.Uniform("u_baseColor"),      p.Uniform("u_lit"),          p.Uniform("u_lightDirection"),
             p.Uniform("u_lightColor"),     p.Uniform("u_skyColor"),     p.Uniform("u_groundColor"),
             p.Uniform("u_camera"),         p.Uniform("u_smoothness"),   p.Uniform("u_rimStrength"),
             p.Uniform("u_covers"),         p.Uniform("u_shininess")};
    return p;
}

// glGetString returns null on failure, for instance without a current context; that becomes an
// empty name, which SoftwareDevice takes as not software.
std::string Renderer::DeviceName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool Renderer::SoftwareDevice() {
    const std::string name = DeviceName();
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

// Draws the whole frame whatever has changed. Without a main camera the target is still cleared
// and the overlays still run, but the result is false.
bool Renderer::RenderMain(int width, int height) {
    const Camera* camera = Camera::main();
    Prepare(camera, width, height);
    TakeBackground();
    Draw(camera, width, height, {0, 0, width, height});
    return camera != nullptr;
}

// Returns false when the picture drawn last still stands, and then issues no drawing. Otherwise
// drawnRect_ tells which pixels of the final picture changed and sceneRect_ which part of the
// scene was redrawn.
bool Renderer::RenderMainIfChanged(int width, int height) {
    const Camera* camera = Camera::main();
    Prepare(camera, width, height);
    // An overlay without a sign function cannot say whether it changed, so its presence forces a
    // full redraw each time.
    const bool everyFrame =
        std::any_of(overlays_.begin(), overlays_.end(), [](const Overlay& overlay) { return !overlay.sign; });
    const bool changed = !drawnValid_ || everyFrame || signature_.value() != drawn_;
    // Called even when the scene changed, because it also moves the shown colours on; a frame that
    // is drawn anyway need not wait for the pace.
    const bool stepped = StepBackground(changed);
    if (!changed && !stepped) return false;
    const PixelRect whole{0, 0, width, height};
    const bool inScene = BackgroundInScene();
    if (!inScene && !changed) {
        // The scene drawn apart stands; only the background behind it steps.
        ++frames_;
        stats_ = {};
        drawnRect_ = whole;
        sceneRect_ = {};
        return true;
    }
    PixelRect rect = whole;
    // A part can be redrawn only over a picture that is still valid and was made the same way. If
    // the background moved into or out of the scene, or stepped while inside it, pixels outside
    // the changed pieces are wrong too.
    if (partial_ && drawnValid_ && !everyFrame && inScene == backgroundInScene_ && !(inScene && stepped)) {
        // The margin takes in pixels just outside the computed rectangles. Above kPartialShare of
        // the frame's area, the whole frame is drawn instead.
        const PixelRect part = pieces_.ChangedFrom(drawnPieces_, width, height).Grown(kPartialMargin, width, height);
        if (static_cast<double>(part.area()) <= kPartialShare * static_cast<double>(whole.area())) rect = part;
    }
    // The background's colours change only with a whole frame or a step of
    // their own, so a part redrawn matches the rest.
    if (rect == whole) TakeBackground();
    Draw(camera, width, height, rect);
    // Drawn apart, a step shows everywhere though the scene redrew a part.
    if (stepped) drawnRect_ = whole;
    return true;
}

// The two modes fill the target's alpha differently, through the clear colour and the meshes'
// covers flag, so the last picture is dropped and the next RenderMainIfChanged draws it all.
void Renderer::SetBackgroundApart(bool on) {
    apart_ = on;
    drawnValid_ = false;
}

bool Renderer::BackgroundShown() const { return background_ && background_->material(); }

// Reads the blended queue, so the answer belongs to the latest Prepare. It can flip from one frame
// to the next, for example when the last particle of an additive effect dies.
bool Renderer::BackgroundInScene() const {
    // A glow's sum clips at white in the target: over the background first,
    // or the background would add to it unclipped.
    return !apart_ || std::any_of(blended_.begin(), blended_.end(),
                                  [](const Queued& item) { return Glows(*item.component); });
}

void Renderer::DrawBackgroundBehind(const OffscreenTarget& scene) {
    DrawBackgroundBehind(scene, {0, 0, scene.width(), scene.height()});
}

// Composes the background and the scene's colour texture into the framebuffer bound at the time,
// inside rect. It uses the colours last taken or stepped, not the material's present ones, so it
// agrees with what RenderMainIfChanged reported.
void Renderer::DrawBackgroundBehind(const OffscreenTarget& scene, const PixelRect& rect) {
    if (!gradientProgram_.valid() || scene.colorTexture() == 0) return;
    Clip(scene.width(), scene.height(), rect);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    SetBlendState(BlendMode::Opaque);
    gradientProgram_.Use();
    // Without a background the scene covers every pixel: the colours are never seen.
    glUniform4fv(topColor_, 1, glm::value_ptr(backgroundTop_));
    glUniform4fv(bottomColor_, 1, glm::value_ptr(backgroundBottom_));
    // The uniform stays with the program between draws, and DrawBackground sets it to 0, so both
    // users must set it.
    glUniform1i(behind_, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colorTexture());
    glUniform1i(scene_, 0);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Leaves the scene's texture unbound, so a later pass drawing into that target does not also
    // have it bound for reading.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

// Draws a full frame for the given camera and records it as the picture shown, so a following
// RenderMainIfChanged compares against this one.
void Renderer::Render(const Camera& camera, int width, int height) {
    Prepare(&camera, width, height);
    TakeBackground();
    Draw(&camera, width, height, {0, 0, width, height});
}

// With no background or no material the colours keep their last values.
void Renderer::TakeBackground() {
    if (!background_ || !background_->material()) return;
    backgroundTop_ = background_->material()->GetColor(Material::kTopColor);
    backgroundBottom_ = background_->material()->GetColor(Material::kBottomColor);
}

// Moves the shown colours to the material's and returns whether they changed. When nothing else
// needs drawing, a step waits until kBackgroundStep has passed since the last one of its own, so a
// slowly shifting gradient does not cause a redraw each frame.
bool Renderer::StepBackground(bool drawnAnyway) {
    if (!background_ || !background_->material()) return false;
    const Material& material = *background_->material();
    const glm::vec4 top = material.GetColor(Material::kTopColor);
    const glm::vec4 bottom = material.GetColor(Material::kBottomColor);
    // Compared as signatures, so colours that AddColor does not tell apart count as the same and
    // cause no step.
    FrameSignature shown, wanted;
    shown.AddColor(backgroundTop_);
    shown.AddColor(backgroundBottom_);
    wanted.AddColor(top);
    wanted.AddColor(bottom);
    if (shown.value() == wanted.value()) return false;
    const double now = Time::unscaledTime();
    if (!drawnAnyway && now - backgroundStepped_ < kBackgroundStep) return false;
    backgroundTop_ = top;
    backgroundBottom_ = bottom;
    // Only a step of its own paces the next: it may come at once after a frame drawn anyway.
    if (!drawnAnyway) backgroundStepped_ = now;
    return true;
}

// Rebuilds all that is known about the frame, without drawing. The background and light pointers
// are cleared first because the components they named may have been disabled or destroyed. With no
// camera the queues stay empty, yet the frame is still signed, so losing the camera counts as a
// change.
void Renderer::Prepare(const Camera* camera, int width, int height) {
    frameSize_ = {width, height};
    opaque_.clear();
    blended_.clear();
    background_ = nullptr;
    light_ = nullptr;
    if (camera) {
        const glm::mat4 worldToCamera = camera->worldToCameraMatrix();
        const Transform& eye = camera->transform();
        view_ = {camera->projectionMatrix() * worldToCamera,
                 eye.position(),
                 eye.forward(),
                 eye.right(),
                 eye.up(),
                 camera->orthographic(),
                 glm::determinant(glm::mat3(worldToCamera))};
        // A mesh's screen rectangle depends on the view only through this matrix and the frame
        // size, so their stamp tells MeshPiece when a remembered rectangle is out of date.
        FrameSignature view;
        view.Add(view_.viewProjection);
        view.Add(frameSize_);
        viewStamp_ = view.value();
        Collect(view_);
        // Nearest first, so the depth test can reject hidden pixels before they are shaded. The
        // sequence settles ties, as std::sort may otherwise swap equal items between frames.
        std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) {
            if (a.depth != b.depth) return a.depth < b.depth;
            return a.sequence < b.sequence;
        });
        // The sorting order comes before depth; within one order the farthest goes first, as
        // blending needs what lies behind to be there already.
        std::sort(blended_.begin(), blended_.end(), [](const Queued& a, const Queued& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
    }
    Sign(camera, width, height);
}

// Builds the signature of the whole frame and, when partial_ is set, a list of pieces with the
// screen rectangle of each. Whatever affects the picture must be added here or in the functions it
// calls, or RenderMainIfChanged will keep an old frame.
void Renderer::Sign(const Camera* camera, int width, int height) {
    FrameSignature& s = signature_;
    s.Reset();
    pieces_.Clear();
    s.Add(width);
    s.Add(height);
    s.AddColor(lighting_.clearColor);
    s.Add(camera != nullptr);
    if (camera) {
        s.Add(view_.viewProjection);
        s.Add(view_.position);
        s.Add(view_.forward);
        s.Add(lighting_.skyColor);
        s.Add(lighting_.groundColor);
        s.Add(lighting_.lightDirection);
        s.Add(lighting_.lightColor);
        // Only the presence of a background is signed. Its colours are left to StepBackground;
        // signed here, each small shift would redraw the scene.
        s.Add(background_ && background_->material());
        s.Add(light_ != nullptr);
        if (light_) {
            s.Add(light_->transform().forward());
            // The shader receives just the product, so half the colour at twice the intensity
            // signs the same.
            s.Add(light_->color() * light_->intensity());
        }
    }
    // What the whole frame shares: any change there changes every pixel.
    if (partial_) pieces_.Add(s.value(), FramePieces::kAnywhere);
    for (const Queued& item : opaque_) SignPiece(*item.component);
    for (const Queued& item : blended_) SignPiece(*item.component);
    // Overlays may list pieces of their own through this context; the pointer is null when partial
    // drawing is off.
    const FrameContext frame{camera, width, height, partial_ ? &pieces_ : nullptr};
    for (const Overlay& overlay : overlays_) {
        if (!overlay.sign) continue;
        FrameSignature look;
        // If the list has not grown after the call, the overlay gave no rectangle, and a change in
        // its look then counts as a change anywhere.
        const std::size_t listed = pieces_.size();
        overlay.sign(look, frame);
        s.Add(look.value());
        if (partial_ && pieces_.size() == listed) pieces_.Add(look.value(), FramePieces::kAnywhere);
    }
}

// Adds one queued component to the frame's signature and, for partial drawing, to the pieces.
// Rectangles are worked out only when partial_ is set, since they cost a projection per corner.
void Renderer::SignPiece(const RenderComponent& component) {
    FrameSignature look;
    glm::vec4 rect = FramePieces::kAnywhere;
    switch (component.renderKind()) {
        case RenderKind::Mesh: {
            const auto& mesh = static_cast<const MeshRenderer&>(component);
            const MeshRenderer::SignMemo& memo = MeshPiece(mesh);
            signature_.Add(memo.piece);
            if (partial_) pieces_.Add(memo.piece, memo.rect);
            return;
        }
        case RenderKind::Sprite: {
            const auto& sprite = static_cast<const SpriteRenderer&>(component);
            SignSprite(sprite, look);
            if (partial_) rect = SpriteRect(sprite);
            break;
        }
        case RenderKind::Particles: {
            const auto& particles = static_cast<const ParticleSystem&>(component);
            SignParticles(particles, look);
            if (partial_) rect = ParticlesRect(particles);
            break;
        }
        default: break;
    }
    signature_.Add(look.value());
    if (partial_) pieces_.Add(look.value(), rect);
}

// Remembers the work in the renderer itself, so a still mesh costs one comparison of inputs. The
// signature depends on the inputs alone, the rectangle on the view as well, so a moving camera
// recomputes only the rectangle. SignInputs must cover whatever SignMesh reads, or a stale piece
// would be kept.
const MeshRenderer::SignMemo& Renderer::MeshPiece(const MeshRenderer& renderer) {
    MeshRenderer::SignMemo& memo = renderer.signMemo();
    const MeshRenderer::SignInputs inputs = renderer.signInputs();
    if (!memo.valid || memo.inputs != inputs) {
        FrameSignature look;
        SignMesh(renderer, look);
        memo.valid = true;
        memo.inputs = inputs;
        memo.piece = look.value();
        // New inputs may mean a new transform or mesh, so the rectangle is void even under the
        // same view.
        memo.rectValid = false;
    }
    if (partial_ && (!memo.rectValid || memo.view != viewStamp_)) {
        memo.rect = MeshRect(renderer);
        memo.rectValid = true;
        memo.view = viewStamp_;
    }
    return memo;
}

// Bounds a mesh on screen by projecting its box, not its vertices. The local box is kept by mesh
// id and rebuilt when the version changes, so renderers sharing a mesh share the scan. A mesh
// without vertices gets an empty box at its origin.
glm::vec4 Renderer::MeshRect(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.mesh().get();
    if (!mesh) return FramePieces::kAnywhere;
    auto& [version, bounds] = meshBounds_[mesh->id()];
    if (version != mesh->version()) {
        version = mesh->version();
        glm::vec3 low(0.0f), high(0.0f);
        if (!mesh->vertices().empty()) low = high = mesh->vertices().front();
        for (const glm::vec3& v : mesh->vertices()) {
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        // Stored as centre and half size: a box from (0, 0, 0) to (2, 4, 6) becomes (1, 2, 3) and
        // (1, 2, 3).
        bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
    }
    const glm::vec3 a = bounds.min(), b = bounds.max();
    const glm::vec3 corners[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z},
                                  {a.x, a.y, b.z}, {b.x, a.y, b.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}};
    return ScreenRect(corners, 8, renderer.transform().localToWorldMatrix());
}

glm::vec4 Renderer::SpriteRect(const SpriteRenderer& sprite) const {
    const glm::vec4 r = sprite.localRect();
    const glm::vec3 corners[4] = {{r.x, r.y, 0.0f}, {r.z, r.y, 0.0f}, {r.z, r.w, 0.0f}, {r.x, r.w, 0.0f}};
    return ScreenRect(corners, 4, sprite.transform().localToWorldMatrix());
}

// Joins the rectangles of all live discs. The corners must be built as in AddParticles, or a
// partial redraw would cut discs off.
glm::vec4 Renderer::ParticlesRect(const ParticleSystem& system) const {
    const int count = system.particleCount();
    const ParticleSystem::Settings& settings = system.settings();
    const ParticleSystem::Particle* particles = system.particles();
    const glm::mat4 toWorld = system.simulationToWorld();
    // Starts inside out, with low and high exchanged, so the first disc sets all four sides. With
    // no particles it stays that way and covers nothing.
    glm::vec4 rect(FramePieces::kAnywhere.z, FramePieces::kAnywhere.w, FramePieces::kAnywhere.x,
                   FramePieces::kAnywhere.y);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 centre(toWorld * glm::vec4(particles[i].position, 1.0f));
        const float half = particles[i].CurrentSize(settings.endSize) * 0.5f;
        const glm::vec3 right = view_.right * half, up = view_.up * half;
        const glm::vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up,
                                      centre - right + up};
        // The corners are already in world space, hence the identity matrix.
        const glm::vec4 r = ScreenRect(corners, 4, glm::mat4(1.0f));
        rect = {std::min(rect.x, r.x), std::min(rect.y, r.y), std::max(rect.z, r.z), std::max(rect.w, r.w)};
    }
    return rect;
}

// Bounds points in pixels counted from the lower left, as glScissor does. In an 800 by 600 frame,
// clip x 0.5, y -1 and w 2 become 0.25 and -0.5, then pixel (500, 150). A single corner with no
// usable w makes the result the whole screen, since dividing by a negative w would mirror it to
// the wrong side.
glm::vec4 Renderer::ScreenRect(const glm::vec3* corners, int count, const glm::mat4& model) const {
    const glm::mat4 toClip = view_.viewProjection * model;
    const glm::vec2 size(frameSize_);
    glm::vec4 rect(FramePieces::kAnywhere.z, FramePieces::kAnywhere.w, FramePieces::kAnywhere.x,
                   FramePieces::kAnywhere.y);
    for (int i = 0; i < count; ++i) {
        const glm::vec4 clip = toClip * glm::vec4(corners[i], 1.0f);
        if (clip.w <= 1e-6f) return FramePieces::kAnywhere;  // at or behind the eye
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * size;
        rect = {std::min(rect.x, pixel.x), std::min(rect.y, pixel.y), std::max(rect.z, pixel.x),
                std::max(rect.w, pixel.y)};
    }
    return rect;
}

// The version goes in beside the id because a mesh can be edited in place. A missing mesh signs as
// zeros.
void Renderer::SignMesh(const MeshRenderer& renderer, FrameSignature& s) const {
    const Material* material = renderer.sharedMaterial().get();
    const Mesh* mesh = renderer.mesh().get();
    s.Add(material != nullptr);
    if (material) material->Sign(s);
    s.Add(mesh ? mesh->id() : 0);
    s.Add(mesh ? mesh->version() : 0);
    s.Add(renderer.transform().localToWorldMatrix());
}

// Covers what AddSprite passes on; anything new used there has to be signed here too.
void Renderer::SignSprite(const SpriteRenderer& sprite, FrameSignature& s) const {
    const Sprite* picture = sprite.sprite().get();
    const Texture* texture = picture ? picture->texture().get() : nullptr;
    s.Add(texture ? texture->id() : 0);
    s.Add(texture ? texture->version() : 0);
    s.Add(picture ? picture->uvRect() : glm::vec4(0.0f));
    s.Add(sprite.localRect());
    s.AddColor(sprite.color());
    s.Add(sprite.blend());
    s.Add(sprite.transform().localToWorldMatrix());
}

void Renderer::SignParticles(const ParticleSystem& system, FrameSignature& s) const {
    const ParticleSystem::Settings& settings = system.settings();
    const int count = system.particleCount();
    s.Add(count);
    // An idle system signs nothing more, so moving it or changing its settings causes no redraw.
    if (count == 0) return;
    s.Add(settings.blend);
    s.Add(system.simulationToWorld());
    const ParticleSystem::Particle* particles = system.particles();
    for (int i = 0; i < count; ++i) {
        s.Add(particles[i].position);
        s.Add(particles[i].CurrentSize(settings.endSize));
        s.AddColor(particles[i].CurrentColor(settings.endAlpha));
    }
}

// Needs a Prepare just before it. Overlays run inside the same scissor as the scene, which is
// released at the end so that it does not clip later drawing.
void Renderer::Draw(const Camera* camera, int width, int height, const PixelRect& rect) {
    drawn_ = signature_.value();
    drawnValid_ = true;
    // This frame's pieces become the ones the next frame is compared with. The old list goes to
    // pieces_ for reuse and is cleared by the next Sign.
    std::swap(drawnPieces_, pieces_);
    drawnRect_ = rect;
    sceneRect_ = rect;
    ++scenes_;
    backgroundInScene_ = BackgroundInScene();
    BeginFrame(width, height, rect);
    if (camera) DrawScene();
    RunOverlays(camera, width, height);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawScene() {
    const View& view = view_;
    if (background_ && backgroundInScene_) DrawBackground();

    // The background turned the depth test off.
    glEnable(GL_DEPTH_TEST);
    // Makes the first mesh of the frame upload the camera and light values; a frame without meshes
    // never pays for them.
    meshFrameSet_ = false;
    for (const Queued& item : opaque_) DrawMesh(static_cast<MeshRenderer&>(*item.component), view, false);

    quads_.Begin(view.viewProjection);
    for (const Queued& item : blended_) {
        switch (item.component->renderKind()) {
            case RenderKind::Mesh:
                // Quads gathered so far lie behind this mesh in the sorted order, so they must
                // reach the screen before it.
                quads_.Flush();
                DrawMesh(static_cast<MeshRenderer&>(*item.component), view, true);
                break;
            case RenderKind::Sprite: AddSprite(static_cast<const SpriteRenderer&>(*item.component)); break;
            case RenderKind::Particles: AddParticles(static_cast<const ParticleSystem&>(*item.component), view); break;
            default: break;
        }
    }
    quads_.End();
    // Read after End, so that the last batch is counted.
    stats_.drawCalls += quads_.drawCalls();

}

void Renderer::BeginFrame(int width, int height, const PixelRect& rect) {
    stats_ = {};
    quads_.ResetCounters();
    if (++frames_ % kSweepInterval == 0) {
        meshes_.Sweep();
        textures_.Sweep();
    }
    Clip(width, height, rect);
    glDisable(GL_BLEND);
    // glClear obeys the colour and depth masks as well as the scissor. A blended mesh may have
    // left depth writes off, and the clear would then keep the old depths.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glm::vec4 c = lighting_.clearColor;
    // Apart, the background comes later where nothing covers it; without
    // one, the clear colour covers every pixel.
    if (apart_) c = BackgroundShown() && !backgroundInScene_ ? glm::vec4(0.0f) : glm::vec4(glm::vec3(c), 1.0f);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The viewport stays the full frame so that the projection does not shift; only the scissor
// narrows. The upper edges are exclusive: {100, 50, 300, 150} gives a box of 200 by 100 at (100,
// 50).
void Renderer::Clip(int width, int height, const PixelRect& rect) {
    glViewport(0, 0, width, height);
    if (rect == PixelRect{0, 0, width, height}) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    }
}

// Sorts active components into the background, the light and the two queues. The first background
// and the first light found win; later ones are ignored.
void Renderer::Collect(const View& view) {
    std::uint32_t sequence = 0;
    for (Component* c : World::Current().ComponentsOfKind(ComponentKind::RenderComponent)) {
        auto* r = static_cast<RenderComponent*>(c);
        if (!r->isActiveAndEnabled()) continue;
        switch (r->renderKind()) {
            case RenderKind::Background:
                if (!background_) background_ = static_cast<GradientBackground*>(r);
                continue;
            case RenderKind::Light:
                if (!light_) light_ = static_cast<Light*>(r);
                continue;
            default: break;
        }
        // Distance along the view direction, not from the eye: things side by side on a plane
        // facing the camera get the same depth. Behind the camera it is negative.
        const float depth = glm::dot(r->transform().position() - view.position, view.forward);
        if (BlendOf(*r) == BlendMode::Opaque)
            opaque_.push_back({r, 0, depth, sequence++});
        else
            blended_.push_back({r, r->sortingOrder(), depth, sequence++});
    }
}

// Fills the area with one triangle before anything else. Depth is neither tested nor written, so
// whatever follows draws over it.
void Renderer::DrawBackground() {
    const auto& material = background_->material();
    if (!material || !gradientProgram_.valid()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SetBlendState(BlendMode::Opaque);
    gradientProgram_.Use();
    glm::vec4 top = backgroundTop_, bottom = backgroundBottom_;
    // Kept with the scene apart, the background covers every pixel it fills.
    if (apart_) top.a = bottom.a = 1.0f;
    glUniform4fv(topColor_, 1, glm::value_ptr(top));
    glUniform4fv(bottomColor_, 1, glm::value_ptr(bottom));
    glUniform1i(behind_, 0);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

// Uploads what the frame's meshes share. The program must be in use first, as glUniform acts on
// the current one. A Light component replaces the direction and colour from lighting_.
void Renderer::SetFrameUniforms(const View& view) {
    MeshProgram().Use();
    glm::vec3 direction = lighting_.lightDirection;
    glm::vec3 color = lighting_.lightColor;
    if (light_) {
        direction = light_->transform().forward();
        color = light_->color() * light_->intensity();
    }
    // Normalizing a zero vector would divide by zero and spread NaN through the shading, so light
    // then falls straight down.
    direction = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0.0f, -1.0f, 0.0f);
    // The last component tells the cases apart: 0 marks a direction, since orthographic view rays
    // are parallel, and 1 marks the eye's position.
    const glm::vec4 camera = view.orthographic ? glm::vec4(view.forward, 0.0f) : glm::vec4(view.position, 1.0f);
    glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(mesh_.lightDirection, 1, glm::value_ptr(direction));
    glUniform3fv(mesh_.lightColor, 1, glm::value_ptr(color));
    glUniform3fv(mesh_.skyColor, 1, glm::value_ptr(lighting_.skyColor));
    glUniform3fv(mesh_.groundColor, 1, glm::value_ptr(lighting_.groundColor));
    glUniform4fv(mesh_.camera, 1, glm::value_ptr(camera));
}

// Draws one mesh with its own material state, which it sets in full because the mesh before it may
// have left other settings. Without a material or a GPU copy it draws nothing and counts nothing.
void Renderer::DrawMesh(MeshRenderer& renderer, const View& view, bool blended) {
    const Material* material = renderer.sharedMaterial().get();
    if (!material) return;
    const GpuMeshCache::Entry* entry = meshes_.Get(renderer.mesh());
    if (!entry) return;
    if (!meshFrameSet_) {
        SetFrameUniforms(view);
        meshFrameSet_ = true;
    }
    // Safe to dereference here because SetFrameUniforms has built the program by now.
    if (!meshProgram_->valid()) return;
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    const glm::mat3 linear(model);
    const float determinant = glm::determinant(linear);
    if (std::abs(determinant) < 1e-12f) return;  // scaled to nothing
    // Keeps normals perpendicular under uneven scale: a mesh stretched by 2 along x has its
    // normals' x halved. The inverse exists because a zero determinant has already returned.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));

    // Quads flushed since the last mesh may have put another program in use.
    meshProgram_->Use();
    // Mirroring in the model and in the view cancel out, so the sign of the product decides. One
    // negative scale axis flips the winding; two do not.
    SetCullState(material->GetInt("_Cull", 2), determinant * view.viewDeterminant < 0.0f);
    SetBlendState(material->blend());
    // By default opaque meshes write depth and blended ones do not, so that they do not hide
    // blended things behind them; the material can override either.
    glDepthMask(material->GetInt("_ZWrite", blended ? 0 : 1) != 0 ? GL_TRUE : GL_FALSE);
    glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(mesh_.baseColor, 1, glm::value_ptr(material->color()));
    glUniform1i(mesh_.lit, material->shader() == ShaderKind::Lit ? 1 : 0);
    glUniform1i(mesh_.covers, apart_ && !blended ? 1 : 0);
    // The shininess below grows as a power of two: 4 at smoothness 0, about 90 at 0.5 and 2048 at
    // 1.
    const float smoothness = material->GetFloat("_Smoothness", 0.5f);
    glUniform1f(mesh_.smoothness, smoothness);
    // Worked out here once, not in every pixel.
    glUniform1f(mesh_.shininess, std::exp2(9.0f * smoothness + 2.0f));
    glUniform1f(mesh_.rimStrength, material->GetFloat("_RimStrength", 0.25f));
    glBindVertexArray(entry->vertexArray);
    glDrawElements(GL_TRIANGLES, entry->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    ++stats_.meshes;
    stats_.triangles += entry->indexCount / 3;
}

// Queues one quad; nothing reaches the screen until the batch is flushed. The corners run round
// the rectangle from its low corner, so they can be matched to the texture rectangle.
void Renderer::AddSprite(const SpriteRenderer& sprite) {
    const glm::mat4 model = sprite.transform().localToWorldMatrix();
    const glm::vec4 r = sprite.localRect();
    const glm::vec3 corners[4] = {glm::vec3(model * glm::vec4(r.x, r.y, 0.0f, 1.0f)),
                                  glm::vec3(model * glm::vec4(r.z, r.y, 0.0f, 1.0f)),
                                  glm::vec3(model * glm::vec4(r.z, r.w, 0.0f, 1.0f)),
                                  glm::vec3(model * glm::vec4(r.x, r.w, 0.0f, 1.0f))};
    const Sprite* s = sprite.sprite().get();
    // A sprite with no picture or texture uses the single white pixel, so it is still drawn as a
    // rectangle.
    const GpuTexture texture = textures_.Get(s && s->texture() ? s->texture() : white_);
    quads_.Add(texture, sprite.blend(), corners, s ? s->uvRect() : glm::vec4(0, 0, 1, 1), sprite.color());
    ++stats_.sprites;
    stats_.triangles += 2;
}

// Builds a quad facing the camera for each live particle. They go out in array order, not by
// depth; in the blended queue the system is placed as a whole by its owner's position.
void Renderer::AddParticles(const ParticleSystem& system, const View& view) {
    const int count = system.particleCount();
    if (count == 0) return;
    const ParticleSystem::Settings& settings = system.settings();
    const glm::mat4 toWorld = system.simulationToWorld();
    const GpuTexture texture = textures_.Get(softDisc_);
    // The disc's shape lives in alpha, so drawn opaque it would show as a square.
    const BlendMode blend = settings.blend == BlendMode::Opaque ? BlendMode::Alpha : settings.blend;
    const ParticleSystem::Particle* particles = system.particles();
    for (int i = 0; i < count; ++i) {
        const ParticleSystem::Particle& p = particles[i];
        // The matrix moves the centre only. The half size is used in world units along the
        // camera's axes, so the matrix's rotation and scale do not alter the disc.
        const glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
        const float half = p.CurrentSize(settings.endSize) * 0.5f;
        const glm::vec3 right = view.right * half, up = view.up * half;
        const glm::vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up,
                                      centre - right + up};
        quads_.Add(texture, blend, corners, glm::vec4(0, 0, 1, 1), p.CurrentColor(settings.endAlpha));
    }
    stats_.particles += count;
    stats_.triangles += count * 2;
}

// Runs after the scene, so overlays draw on top of it. The camera in the context is null when
// there is none, and each draw function has to allow for that.
void Renderer::RunOverlays(const Camera* camera, int width, int height) {
    const FrameContext frame{camera, width, height};
    for (Overlay& overlay : overlays_) overlay.draw(*this, frame);
}

}  // namespace Engine
