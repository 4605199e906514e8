/*
 * Draws the active canvases' quads over the scene and signs what they will look like. Sign must
 * run before Draw: it fills canvases_ and brings the draw lists up to date, and Draw uses both as
 * they stand. Signed keeps each canvas's digest in a memo on the canvas. Draw sends the quads
 * through one batch, which UseStencil flushes whenever the stencil state changes, so stencil_ must
 * match what GL was last told.
 */
#include "engine/render/CanvasPass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/DrawList.h"

namespace Engine {

namespace {

GLenum GlCompare(CompareFunction comp) {
    switch (comp) {
        case CompareFunction::Never: return GL_NEVER;
        case CompareFunction::Less: return GL_LESS;
        case CompareFunction::Equal: return GL_EQUAL;
        case CompareFunction::LessEqual: return GL_LEQUAL;
        case CompareFunction::Greater: return GL_GREATER;
        case CompareFunction::NotEqual: return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual: return GL_GEQUAL;
        // A quad that changes the stencil without testing it still needs the test enabled, and
        // must then pass everywhere.
        case CompareFunction::Disabled:
        case CompareFunction::Always: break;
    }
    return GL_ALWAYS;
}

GLenum GlOp(UI::StencilState::Op op) {
    switch (op) {
        case UI::StencilState::Op::Increment: return GL_INCR;
        case UI::StencilState::Op::Decrement: return GL_DECR;
        case UI::StencilState::Op::Keep: break;
    }
    return GL_KEEP;
}

}  // namespace

// One white texel lets quads without a texture go through the same batch and come out in their
// plain colour.
CanvasPass::CanvasPass() : white_(Texture::FromFunction(1, 1, [](glm::vec2) { return glm::vec4(1.0f); })) {
    canvases_.reserve(8);
}

void CanvasPass::Install(Renderer& renderer) {
    // Both callbacks share ownership, so the pass lives as long as the renderer keeps either of
    // them.
    auto pass = std::make_shared<CanvasPass>();
    renderer.AddOverlayPass([pass](Renderer& r, const Renderer::FrameContext& frame) { pass->Draw(r, frame); },
                            [pass](FrameSignature& signature, const Renderer::FrameContext& frame) {
                                pass->Sign(signature, frame.pieces);
                            });
}

void CanvasPass::Sign(FrameSignature& signature, FramePieces* pieces) {
    UI::Canvas::ActiveCanvases(canvases_);
    signature.Add(canvases_.size());
    for (UI::Canvas* canvas : canvases_) {
        const UI::Canvas::SignMemo& memo = Signed(*canvas);
        signature.Add(memo.digest);
        if (pieces) pieces->Append(memo.pieces);
    }
}

const UI::Canvas::SignMemo& CanvasPass::Signed(UI::Canvas& canvas) {
    const UI::DrawList& list = canvas.UpdateDrawList();
    UI::Canvas::SignMemo& memo = canvas.signMemo();
    // The list holds its textures, so those noted live while it stands.
    const bool stands = memo.builds == canvas.drawListBuilds() &&
                        std::all_of(memo.textures.begin(), memo.textures.end(), [](const auto& used) {
                            return used.first->version() == used.second;
                        });
    if (stands) return memo;
    memo.builds = canvas.drawListBuilds();
    memo.pieces.Clear();
    memo.textures.clear();
    FrameSignature digest;
    digest.Add(list.quads().size());
    for (const UI::DrawList::Quad& q : list.quads()) {
        // Each quad is hashed by itself first, so that it can be listed as a piece with its own
        // rectangle as well as go into the canvas's digest.
        FrameSignature look;
        look.Add(q.texture ? q.texture->id() : 0);
        look.Add(q.texture ? q.texture->version() : 0);
        if (q.texture) NoteTexture(*q.texture, memo);
        // Holds the least corner in x, y and the greatest in z, w. It starts from a real corner,
        // as starting from zero would stretch the box to the origin. Corners from (10, 20) to
        // (110, 60) give (10, 20, 110, 60).
        glm::vec4 rect(q.corners[0].position, q.corners[0].position);
        for (const UI::DrawList::Vertex& corner : q.corners) {
            look.Add(corner.position);
            look.Add(corner.uv);
            rect = {glm::min(glm::vec2(rect), corner.position), glm::max(glm::vec2(rect.z, rect.w), corner.position)};
        }
        look.AddColor(q.color);
        look.Add(q.stencil.comp);
        look.Add(q.stencil.ref);
        look.Add(q.stencil.op);
        look.Add(q.stencil.colorWrite);
        digest.Add(look.value());
        memo.pieces.Add(look.value(), rect);
    }
    memo.digest = digest.value();
    return memo;
}

void CanvasPass::NoteTexture(const Texture& texture, UI::Canvas::SignMemo& memo) {
    // Quads come in runs of one texture (a text's glyphs).
    auto& textures = memo.textures;
    if (!textures.empty() && textures.back().first == &texture) return;
    const bool noted = std::any_of(textures.begin(), textures.end(),
                                   [&](const auto& used) { return used.first == &texture; });
    // Noted once, with the version its quads are signed with; Signed compares that with the
    // current version next time.
    if (!noted) textures.emplace_back(&texture, texture.version());
}

void CanvasPass::Draw(Renderer& renderer, const Renderer::FrameContext& frame) {
    if (canvases_.empty()) return;
    QuadBatch& batch = renderer.quads();
    // Read before drawing, so only this pass's calls are reported: 12 before and 15 after count as
    // 3.
    const int callsBefore = batch.drawCalls();
    // The interface lies over everything, whatever depth the scene left.
    glDisable(GL_DEPTH_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // One unit is one pixel with the origin at the bottom left, and the quads' z of 0 lies inside
    // the -1 to 1 range.
    batch.Begin(glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height), -1.0f,
                           1.0f));
    for (UI::Canvas* canvas : canvases_) AddQuads(canvas->drawList(), batch, renderer.textures());
    // Draws the last quads under their own state, then returns to the default, so that a stencil
    // test or a closed colour mask does not carry over into later drawing.
    UseStencil({}, batch);
    batch.End();
    renderer.CountDrawCalls(batch.drawCalls() - callsBefore);
}

void CanvasPass::UseStencil(const UI::StencilState& stencil, QuadBatch& batch) {
    if (stencil == stencil_) return;
    // GL state holds for a whole draw call, so quads added under the old state must be drawn
    // before it changes.
    batch.Flush();
    stencil_ = stencil;
    const bool touches = stencil.Tests() || stencil.op != UI::StencilState::Op::Keep;
    if (touches) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GlCompare(stencil.comp), stencil.ref, 0xFF);
        // The first two operations are for a failed stencil or depth test, so only pixels that
        // pass are changed. With Equal and ref 1, Increment turns 1 into 2 and leaves 0 alone.
        glStencilOp(GL_KEEP, GL_KEEP, GlOp(stencil.op));
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    const GLboolean write = stencil.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
}

void CanvasPass::AddQuads(const UI::DrawList& list, QuadBatch& batch, GpuTextureCache& textures) {
    // Runs of quads share a texture (glyphs of one text, plain colours):
    // look each run's texture up once.
    const Texture* last = nullptr;
    GpuTexture gpu;
    for (const UI::DrawList::Quad& q : list.quads()) {
        // Never null after the swap for white_, so the first quad always differs from last and
        // gets its lookup.
        const std::shared_ptr<Texture>& texture = q.texture ? q.texture : white_;
        if (texture.get() != last) {
            gpu = textures.Get(texture);
            last = texture.get();
        }
        // Comes before Add, since a switch draws what is pending and this quad must not be drawn
        // under the old state.
        UseStencil(q.stencil, batch);
        glm::vec3 corners[4];
        glm::vec2 uvs[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = glm::vec3(q.corners[i].position, 0.0f);
            uvs[i] = q.corners[i].uv;
        }
        batch.Add(gpu, BlendMode::Alpha, corners, uvs, q.color);
    }
}

}  // namespace Engine
