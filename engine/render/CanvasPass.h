#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace UI {
class Canvas;
class DrawList;
}  // namespace UI

// The interface over the scene: an overlay pass that draws the draw list of
// every active canvas, canvases by sortingOrder and each list back to front.
// Quads are in screen pixels (origin bottom left) of the frame being drawn,
// alpha-blended in straight RGBA, without depth test or culling; a quad
// without a texture is its plain colour.
//
// A copy goes into the renderer; the canvas list it keeps is reused, so a
// steady frame allocates nothing here.
class CanvasPass {
public:
    CanvasPass();

    // Adds a canvas pass after the renderer's other overlay passes.
    static void Install(Renderer& renderer);

    void operator()(Renderer& renderer, const Renderer::FrameContext& frame);

private:
    void AddQuads(const UI::DrawList& list, QuadBatch& batch, GpuTextureCache& textures) const;

    std::shared_ptr<Texture> white_;
    std::vector<UI::Canvas*> canvases_;
};

}  // namespace Engine
