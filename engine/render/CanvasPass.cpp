#include "engine/render/CanvasPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"

namespace Engine {

CanvasPass::CanvasPass() : white_(Texture::FromFunction(1, 1, [](glm::vec2) { return glm::vec4(1.0f); })) {
    canvases_.reserve(8);
}

void CanvasPass::Install(Renderer& renderer) { renderer.AddOverlayPass(CanvasPass()); }

void CanvasPass::operator()(Renderer& renderer, const Renderer::FrameContext& frame) {
    UI::Canvas::ActiveCanvases(canvases_);
    if (canvases_.empty()) return;
    QuadBatch& batch = renderer.quads();
    const int callsBefore = batch.drawCalls();
    // The interface lies over everything, whatever depth the scene left.
    glDisable(GL_DEPTH_TEST);
    batch.Begin(glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height), -1.0f,
                           1.0f));
    for (UI::Canvas* canvas : canvases_) AddQuads(canvas->BuildDrawList(), batch, renderer.textures());
    batch.End();
    renderer.CountDrawCalls(batch.drawCalls() - callsBefore);
}

void CanvasPass::AddQuads(const UI::DrawList& list, QuadBatch& batch, GpuTextureCache& textures) const {
    // Runs of quads share a texture (glyphs of one text, plain colours):
    // look each run's texture up once.
    const Texture* last = nullptr;
    GLuint name = 0;
    for (const UI::DrawList::Quad& q : list.quads()) {
        const std::shared_ptr<Texture>& texture = q.texture ? q.texture : white_;
        if (texture.get() != last) {
            name = textures.Get(texture);
            last = texture.get();
        }
        glm::vec3 corners[4];
        glm::vec2 uvs[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = glm::vec3(q.corners[i].position, 0.0f);
            uvs[i] = q.corners[i].uv;
        }
        batch.Add(name, BlendMode::Alpha, corners, uvs, q.color);
    }
}

}  // namespace Engine
