#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/StencilState.h"

namespace Engine::UI {

// What one canvas draws in a frame, for whichever renderer consumes it.
//
// A flat list of quads in draw order (first is at the back). Each quad has
// four corners in screen pixels (origin bottom left) with their own texture
// coordinates, counter-clockwise (clockwise under a mirroring scale, so do not
// cull); draw it as the triangles (0, 1, 2) and
// (0, 2, 3). Most quads are rectangles with corners bottom left, bottom
// right, top right, top left, but the pieces of a filled image may be any
// convex quadrilateral, two of whose corners may coincide (a triangle).
// texture is null for a plain colour (sample white). color is straight (not
// premultiplied) RGBA with every alpha of the element and its canvas groups
// applied; blend it as alpha over what is behind. Glyphs sample a font atlas
// whose pixels are white with the coverage in alpha, so they take the same
// path as sprites. stencil says how a quad meets the masks (StencilState);
// most quads have the default, which draws everywhere.
//
// The vectors keep their capacity from frame to frame: a steady frame
// allocates nothing.
class DrawList {
public:
    struct Vertex {
        glm::vec2 position{0.0f};
        glm::vec2 uv{0.0f};
    };
    struct Quad {
        std::shared_ptr<Texture> texture;
        Vertex corners[4];
        glm::vec4 color{1.0f};
        StencilState stencil;
    };

    const std::vector<Quad>& quads() const { return quads_; }
    void Clear() {
        quads_.clear();
        stencil_ = {};
    }
    // The stencil state of the quads added from now on.
    void SetStencil(const StencilState& stencil) { stencil_ = stencil; }

    // Corners given in a local space, carried to the screen by localToScreen.
    void Add(const std::shared_ptr<Texture>& texture, const glm::mat4& localToScreen, const glm::vec2 (&local)[4],
             const glm::vec2 (&uv)[4], const glm::vec4& color);
    // A rectangle with uvRect as min u, min v, max u, max v.
    void AddRect(const std::shared_ptr<Texture>& texture, const glm::mat4& localToScreen, const Rect& local,
                 const glm::vec4& uvRect, const glm::vec4& color);

private:
    std::vector<Quad> quads_;
    StencilState stencil_;
};

}  // namespace Engine::UI
