#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/StencilState.h"

namespace Engine {


// The interface over the scene: an overlay pass that draws the draw list of
// every active canvas, canvases by sortingOrder and each list back to front.
// Quads are in screen pixels (origin bottom left) of the frame being drawn,
// alpha-blended in straight RGBA, without depth test or culling; a quad
// without a texture is its plain colour. Masks go through the frame's
// stencil buffer, cleared when the pass starts (see UI::Mask).
//
// Signing a frame brings the canvases' draw lists up to date (a canvas fills
// its list again only when something it draws changed) and signs each list
// from the digest kept with it, worked out again only after a new fill or
// when a texture its quads use changed; drawing draws those lists. The
// renderer shares one pass between the two; the canvas list it keeps is
// reused, so a steady frame allocates nothing here.
class CanvasPass {
public:
    CanvasPass();

    // Adds a canvas pass after the renderer's other overlay passes.
    static void Install(Renderer& renderer);

    // Lists each quad in pieces too, when given.
    void Sign(FrameSignature& signature, FramePieces* pieces = nullptr);
    void Draw(Renderer& renderer, const Renderer::FrameContext& frame);

private:
    // The canvas's memo, worked out again if its list or a texture changed.
    const UI::Canvas::SignMemo& Signed(UI::Canvas& canvas);
    static void NoteTexture(const Texture& texture, UI::Canvas::SignMemo& memo);
    void AddQuads(const UI::DrawList& list, QuadBatch& batch, GpuTextureCache& textures);
    // Draws what is pending and switches the stencil test to `stencil`.
    void UseStencil(const UI::StencilState& stencil, QuadBatch& batch);

    std::shared_ptr<Texture> white_;
    std::vector<UI::Canvas*> canvases_;
    UI::StencilState stencil_;
};

}  // namespace Engine
