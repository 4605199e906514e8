#include <gtest/gtest.h>

#include "engine/render/EdgeFilter.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

// The software rasteriser's edge treatment: one sample per pixel, then the
// filter on the way to the window. Its edges must come out smooth, about as
// four samples make them, and flat areas exactly as drawn.
class EdgeFilterTest : public RenderFixture {
protected:
    // A red square turned 30 degrees on the clear colour, in a target of
    // `samples`; filtered into a target with a depth buffer or without.
    Image DrawTurnedSquare(int samples, bool filtered, bool shownDepth = true) {
        OffscreenTarget target(width_, height_, samples);
        target.Bind();
        renderer_->RenderMain(width_, height_);
        if (!filtered) return target.ReadPixels();
        const OffscreenTarget shown(width_, height_, 1, shownDepth);
        filter_.Apply(target, shown.framebuffer());
        return shown.ReadPixels();
    }
    // Pixels neither the square's red nor the clear colour.
    int Blended(const Image& image) const {
        const glm::vec4 clear = renderer_->lighting().clearColor;
        int count = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const glm::vec4 p = image.At(x, y);
                if (ColorDistance(p, {1, 0, 0, 1}) > 0.1f && ColorDistance(p, clear) > 0.1f) ++count;
            }
        return count;
    }

    EdgeFilter filter_;
};

TEST_F(EdgeFilterTest, EdgesComeOutSmoothAndFlatAreasAsDrawn) {
    ASSERT_TRUE(filter_.valid());
    AddCamera({0, 0, -5});
    MeshRenderer* square = AddMesh("Square", MeshBuilder::Quad(2, 2), {1, 0, 0, 1}, {0, 0, 0}, ShaderKind::Unlit);
    square->transform().SetEulerAngles({0, 0, 30});

    const Image multisampled = DrawTurnedSquare(4, false);
    const Image single = DrawTurnedSquare(1, false);
    const Image filtered = DrawTurnedSquare(1, true);

    KeepFrame("edge_multisampled", multisampled);
    KeepFrame("edge_single", single);
    KeepFrame("edge_filtered", filtered);
    EXPECT_LT(Blended(single), 10) << "one sample per pixel leaves hard steps";
    // About as many edge pixels in between as four samples make: smooth,
    // but no wide blur.
    EXPECT_GT(Blended(filtered), Blended(multisampled) / 2) << "the filter blends along the edges";
    EXPECT_LT(Blended(filtered), Blended(multisampled) * 3) << "the filter smears";
    const int cx = width_ / 2, cy = height_ / 2;
    EXPECT_EQ(filtered.At(cx, cy), single.At(cx, cy)) << "inside the square";
    EXPECT_EQ(filtered.At(2, 2), single.At(2, 2)) << "the clear colour in a corner";
}

TEST_F(EdgeFilterTest, SmoothsTheSamePixelsWhereverItMarksTheEdges) {
    // With a depth buffer the smoothing runs only where the first pass marked
    // an edge; without one it runs everywhere. Both must give every pixel
    // alike, or the marks missed an edge or the smoothing spilled over.
    ASSERT_TRUE(filter_.valid());
    AddCamera({0, 0, -5});
    MeshRenderer* square = AddMesh("Square", MeshBuilder::Quad(2, 2), {1, 0, 0, 1}, {0, 0, 0}, ShaderKind::Unlit);
    square->transform().SetEulerAngles({0, 0, 30});
    AddMesh("Ball", MeshBuilder::Sphere(0.6f, 12, 6), {0.2f, 0.5f, 1, 1}, {0.8f, 0.5f, -0.5f}, ShaderKind::Lit);

    const Image marked = DrawTurnedSquare(1, true, true);
    const Image everywhere = DrawTurnedSquare(1, true, false);
    KeepFrame("edge_marked", marked);
    int differing = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (marked.At(x, y) != everywhere.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(Blended(everywhere), 0) << "the scene has edges to smooth";
}

// Filtered as a layer, with the background's luminance, then put over the
// background, a frame shows what it shows filtered whole: the same edges
// found (a dark square is an edge over a light sky only), blended alike.
TEST_F(EdgeFilterTest, ALayerFilteredForItsBackgroundShowsTheWholeFrameFiltered) {
    ASSERT_TRUE(filter_.valid());
    AddCamera({0, 0, -5});
    const glm::vec4 top(0.95f, 0.9f, 0.7f, 1), bottom(0.55f, 0.6f, 0.9f, 1);
    auto* sky = GameObject::Create("Sky")->AddComponent<GradientBackground>();
    sky->material()->SetColor(Material::kTopColor, top);
    sky->material()->SetColor(Material::kBottomColor, bottom);
    // Darker than the filter's smallest jump over black.
    MeshRenderer* dark =
        AddMesh("Dark", MeshBuilder::Quad(1.6f, 1.6f), {0.06f, 0.02f, 0.08f, 1}, {-0.6f, 0.5f, 0}, ShaderKind::Unlit);
    dark->transform().SetEulerAngles({0, 0, 30});
    AddMesh("Ball", MeshBuilder::Sphere(0.6f, 12, 6), {0.9f, 0.4f, 0.2f, 1}, {0.7f, -0.6f, 0}, ShaderKind::Lit);
    MeshRenderer* glass =
        AddMesh("Glass", MeshBuilder::Quad(1.2f, 0.5f), {0.2f, 0.3f, 1, 0.5f}, {0.2f, -1.2f, -0.5f}, ShaderKind::Unlit);
    glass->sharedMaterial()->SetBlend(BlendMode::Alpha);
    glass->transform().SetEulerAngles({0, 0, -20});

    const Image whole = DrawTurnedSquare(1, true);
    renderer_->SetBackgroundApart(true);
    OffscreenTarget layer(width_, height_, 1), filtered(width_, height_, 1), shown(width_, height_, 1, false);
    layer.Bind();
    renderer_->RenderMain(width_, height_);
    filter_.Apply(layer, filtered.framebuffer(), {0, 0, width_, height_}, EdgeFilter::Behind(bottom, top));
    shown.Bind();
    renderer_->DrawBackgroundBehind(filtered);
    const Image apart = shown.ReadPixels();
    renderer_->SetBackgroundApart(false);

    KeepFrame("edge_whole", whole);
    KeepFrame("edge_layer", apart);
    // Each translucent layer rounds its colour and its share to 8 bits (an
    // 8-bit step or so, see RedrawTest), and where that tips the filter's
    // test for an edge a pixel takes the blend of its neighbours, a few
    // steps more; the background's own change across the pixels blended
    // stays below a step.
    const PixelDifference d = Difference(whole, apart);
    EXPECT_LE(d.largest, 6);
    EXPECT_LE(d.beyondOne, 0.002) << d.beyondOne;
    EXPECT_GT(Blended(whole), 0) << "the scene has edges to smooth";
}

}  // namespace
}  // namespace Engine
