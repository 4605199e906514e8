/*
 * Draws interface canvases over a 3D scene and checks single pixels of the result. A test places
 * elements by pixel corner and size, and DrawBoth then renders the same moment twice, first with
 * the canvases off and then with them on. The checks pick points from the two pictures: a covered
 * point must have the element's colour or a computed blend, and an uncovered one must match the
 * scene. The test without a camera has no scene to compare with and draws its single frame itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/CanvasPass.h"
#include "engine/render/GradientBackground.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/render/RenderFixture.h"

namespace Engine {
namespace {

using UI::FillMethod;
using UI::FillOrigin;

// The interface drawn over a scene (a gradient sky behind a lit sphere) on
// a canvas of one unit per pixel. Every check compares against the same
// frame drawn without the canvas: what the interface leaves uncovered must
// be the scene, untouched.
class CanvasRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base class returns only from the base SetUp, so without this check the
        // lines below would go on to use a renderer that may not have been set up.
        if (IsSkipped()) return;
        CanvasPass::Install(*renderer_);
        AddSkyAndBall();
        canvas_ = MakeCanvas("Canvas");
    }

    UI::Canvas* MakeCanvas(const std::string& name, int order = 0) {
        auto* canvas = GameObject::Create(name)->AddComponent<UI::Canvas>();
        // The size is read at this moment, so the target must have its final size before a canvas
        // is made, or units and pixels no longer match.
        canvas->SetReferenceResolution({static_cast<float>(width_), static_cast<float>(height_)});
        canvas->SetSortingOrder(order);
        return canvas;
    }

    // An element with its bottom-left corner at `corner` (pixels), `size` big.
    static UI::RectTransform& Element(const std::string& name, Component& parent, glm::vec2 corner, glm::vec2 size) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        UI::RectTransform& rect = UI::RectTransform::Of(*object);
        // With both anchors and the pivot at the bottom left, the size delta is the full size and
        // the anchored position is the corner itself. The corner counts from the parent's corner,
        // so an element at (0, 0) inside a panel starts exactly where the panel does.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return rect;
    }

    static UI::Image& ImageOn(UI::RectTransform& rect, const glm::vec4& color) {
        auto* image = rect.gameObject().AddComponent<UI::Image>();
        image->SetColor(color);
        return *image;
    }

    // The frame with and without the interface.
    void DrawBoth(const std::string& name) {
        // The world advances once, before both draws and not between them, so the two pictures
        // differ only by the interface.
        world_.Frame(1.0f / 60);
        // Only canvases listed in canvases_ are switched off along with canvas_. One that a test
        // makes and doesn't add would stay in the scene picture and spoil the comparison.
        for (UI::Canvas* canvas : canvases_) canvas->gameObject().SetActive(false);
        canvas_->gameObject().SetActive(false);
        scene_ = Draw();
        canvas_->gameObject().SetActive(true);
        for (UI::Canvas* canvas : canvases_) canvas->gameObject().SetActive(true);
        frame_ = Draw();
        Save(name, frame_);
    }

    // Coordinates are cut to whole pixels, and y counts up from the bottom, as in Element.
    glm::vec4 Frame(glm::vec2 p) const { return frame_.At(static_cast<int>(p.x), static_cast<int>(p.y)); }
    glm::vec4 Scene(glm::vec2 p) const { return scene_.At(static_cast<int>(p.x), static_cast<int>(p.y)); }

    UI::Canvas* canvas_ = nullptr;
    std::vector<UI::Canvas*> canvases_;  // more canvases than the first
    // Both pictures hold the latest DrawBoth only; each call overwrites them.
    Image scene_;
    Image frame_;
};

const glm::vec4 kMagenta{0.9f, 0.1f, 0.7f, 1};
const glm::vec4 kYellow{0.95f, 0.9f, 0.1f, 1};

TEST_F(CanvasRenderTest, AnImageCoversItsRectangleAndNothingElse) {
    // The panel spans x 35 to 235 and y 140 to 340. The points checked below lie at its centre,
    // five pixels inside two corners, and five pixels outside each edge.
    ImageOn(Element("Panel", *canvas_, {35, 140}, {200, 200}), kMagenta);
    // Nearer than any depth the interface could have: it covers this too.
    AddMesh("Near", MeshBuilder::Quad(0.1f, 0.1f), {1, 0, 0, 1}, {0, 0, -4.6f}, ShaderKind::Unlit);
    DrawBoth("canvas_image");
    EXPECT_LT(ColorDistance(Frame({135, 240}), kMagenta), 0.02f);
    EXPECT_LT(ColorDistance(Frame({40, 145}), kMagenta), 0.02f);
    EXPECT_LT(ColorDistance(Frame({230, 335}), kMagenta), 0.02f);
    for (glm::vec2 outside : {glm::vec2(30, 240), glm::vec2(240, 240), glm::vec2(135, 135), glm::vec2(135, 345)})
        EXPECT_LT(ColorDistance(Frame(outside), Scene(outside)), 0.02f) << outside.x << "," << outside.y;
    // The bare scene has the red quad at the centre and no magenta beside it, which proves that
    // the panel covered something and that its colour didn't come from the scene.
    EXPECT_LT(ColorDistance(Scene({135, 240}), {1, 0, 0, 1}), 0.02f);
    EXPECT_GT(ColorDistance(Scene({60, 240}), kMagenta), 0.3f);
    // Sky, sphere and quad, then one batch for the interface.
    EXPECT_EQ(renderer_->stats().drawCalls, 4);
}

// A sprite whose colour is its own texture coordinate (red = u, green = v),
// so each pixel shows which part of the texture landed on it.
std::shared_ptr<Sprite> UvSprite() {
    return Sprite::Create(Texture::FromFunction(64, 64, [](glm::vec2 uv) { return glm::vec4(uv, 0.0f, 1.0f); }));
}

// One fill setting with the points that tell it apart. A point serves both as a place in the
// rectangle and as the colour expected there, because UvSprite paints each spot with its own
// coordinate.
struct FillCase {
    const char* what;
    UI::Image::Type type;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<glm::vec2> shown;   // points of the unit square that show the sprite
    std::vector<glm::vec2> hidden;  // and that show the scene
};

TEST_F(CanvasRenderTest, FilledImagesShowTheirShareOfTheSpriteAndTheSceneElsewhere) {
    const glm::vec2 corner(35, 140), size(200, 200);
    UI::Image& image = ImageOn(Element("Fill", *canvas_, corner, size), glm::vec4(1));
    image.SetSprite(UvSprite());
    // Clockwise from the bottom, a sweep takes the left side first, so half a turn shows u below
    // 0.5. For the last case, 0.375 of a turn is 135 degrees: from the middle of the left edge it
    // passes the bottom left corner at 45 and the middle of the bottom edge at 90, and ends at the
    // bottom right corner.
    const FillCase cases[] = {
        {"simple", UI::Image::Type::Simple, FillMethod::Horizontal, FillOrigin::Left, true, 1.0f,
         {{0.2f, 0.2f}, {0.8f, 0.3f}, {0.3f, 0.8f}, {0.5f, 0.5f}}, {}},
        {"horizontal half from the left", UI::Image::Type::Filled, FillMethod::Horizontal, FillOrigin::Left, true,
         0.5f, {{0.25f, 0.5f}, {0.1f, 0.9f}, {0.45f, 0.1f}}, {{0.75f, 0.5f}, {0.9f, 0.1f}, {0.55f, 0.9f}}},
        {"radial half clockwise from the bottom", UI::Image::Type::Filled, FillMethod::Radial360, FillOrigin::Bottom,
         true, 0.5f, {{0.25f, 0.5f}, {0.1f, 0.1f}, {0.4f, 0.9f}}, {{0.75f, 0.5f}, {0.9f, 0.9f}, {0.6f, 0.1f}}},
        // From the left, counter-clockwise, round to the bottom right corner.
        {"radial three eighths from the left", UI::Image::Type::Filled, FillMethod::Radial360, FillOrigin::Left,
         false, 0.375f, {{0.1f, 0.3f}, {0.5f, 0.1f}, {0.8f, 0.05f}}, {{0.5f, 0.9f}, {0.95f, 0.3f}, {0.1f, 0.7f}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One image serves all the cases, so every setting is written each time and nothing
        // carries over from the case before.
        image.SetType(c.type);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        DrawBoth(std::string("canvas_fill_") + std::to_string(&c - cases));
        for (glm::vec2 uv : c.shown) {
            // For example, (0.25, 0.5) is read at pixel (85, 240) and must show red 0.25 and green
            // 0.5.
            const glm::vec4 pixel = Frame(corner + uv * size);
            EXPECT_LT(ColorDistance(pixel, glm::vec4(uv, 0, 1)), 0.03f)
                << "at " << uv.x << "," << uv.y << ": " << pixel.r << "," << pixel.g << "," << pixel.b;
        }
        for (glm::vec2 uv : c.hidden) {
            const glm::vec2 p = corner + uv * size;
            EXPECT_LT(ColorDistance(Frame(p), Scene(p)), 0.02f) << "at " << uv.x << "," << uv.y;
        }
    }
}

TEST_F(CanvasRenderTest, TextDrawsItsGlyphsFromTheFontAtlas) {
    const glm::vec2 corner(15, 300), size(240, 60);
    UI::RectTransform& rect = Element("Moves", *canvas_, corner, size);
    auto* text = rect.gameObject().AddComponent<UI::Text>();
    text->SetText("Moves 25");
    text->SetFontSize(40);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    text->SetColor({1, 1, 1, 1});
    DrawBoth("canvas_text");

    int changed = 0, outside = 0, inGlyphs = 0, glyphArea = 0;
    float brightest = 0.0f;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Small differences count as unchanged, which leaves out the faint edges of the
            // glyphs.
            if (ColorDistance(frame_.At(x, y), scene_.At(x, y)) <= 0.25f) continue;
            const bool inRect = x >= corner.x && x < corner.x + size.x && y >= corner.y && y < corner.y + size.y;
            ++(inRect ? changed : outside);
            brightest = std::max(brightest, Luminance(frame_.At(x, y)));
        }
    EXPECT_GT(changed, 300);
    EXPECT_EQ(outside, 0) << "pixels changed outside the text's rectangle";
    EXPECT_GT(brightest, 0.95f);
    // The atlas's coverage shapes the letters: a glyph box is not filled.
    for (const UI::DrawList::Quad& q : canvas_->drawList().quads()) {
        // Corners 0 and 2 are opposite ends of the glyph's box, and canvas units can be used as
        // pixels here. The loops stay at least a pixel inside the box to keep its border out of
        // the count.
        const glm::vec2 low = q.corners[0].position, high = q.corners[2].position;
        for (int y = static_cast<int>(low.y) + 1; y < static_cast<int>(high.y) - 1; ++y)
            for (int x = static_cast<int>(low.x) + 1; x < static_cast<int>(high.x) - 1; ++x) {
                ++glyphArea;
                inGlyphs += ColorDistance(frame_.At(x, y), scene_.At(x, y)) > 0.25f ? 1 : 0;
            }
    }
    // Guards the division below and fails if the canvas produced no glyph boxes at all.
    ASSERT_GT(glyphArea, 0);
    // Glyphs drawn as solid boxes would bring this share close to 1.
    EXPECT_LT(static_cast<float>(inGlyphs) / static_cast<float>(glyphArea), 0.75f);
}

TEST_F(CanvasRenderTest, CanvasGroupsBlendTheirSubtreeOverTheScene) {
    struct Case {
        const char* what;
        float outer, inner, seen;  // group alphas, and how much of the image shows
    };
    // Nested alphas multiply: 0.5 inside 0.5 shows a quarter of the image, and an outer 0 hides it
    // whatever the inner group says.
    const Case cases[] = {
        {"opaque", 1.0f, 1.0f, 1.0f},
        {"half", 0.5f, 1.0f, 0.5f},
        {"half of half", 0.5f, 0.5f, 0.25f},
        {"hidden", 0.0f, 1.0f, 0.0f},
    };
    UI::RectTransform& panel = Element("Panel", *canvas_, {35, 140}, {200, 200});
    auto* outer = panel.gameObject().AddComponent<UI::CanvasGroup>();
    UI::RectTransform& inside = Element("Inside", panel, {0, 0}, {200, 200});
    auto* inner = inside.gameObject().AddComponent<UI::CanvasGroup>();
    ImageOn(inside, kYellow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outer->SetAlpha(c.outer);
        inner->SetAlpha(c.inner);
        DrawBoth(std::string("canvas_group_") + std::to_string(&c - cases));
        for (glm::vec2 p : {glm::vec2(135, 240), glm::vec2(60, 160)}) {
            // A plain linear mix: at a quarter shown, the pixel is 0.25 of yellow plus 0.75 of the
            // scene at that same point.
            const glm::vec4 expected = kYellow * c.seen + Scene(p) * (1.0f - c.seen);
            EXPECT_LT(ColorDistance(Frame(p), expected), 0.02f) << "at " << p.x << "," << p.y;
        }
    }
}

TEST_F(CanvasRenderTest, LaterElementsAndHigherCanvasesDrawOnTop) {
    ImageOn(Element("Back", *canvas_, {35, 140}, {200, 200}), kMagenta);
    ImageOn(Element("Front", *canvas_, {85, 190}, {100, 100}), kYellow);
    UI::Canvas* other = MakeCanvas("Other");
    // Listed so that DrawBoth takes this canvas out of the scene picture too.
    canvases_.push_back(other);
    const glm::vec4 cyan{0.1f, 0.8f, 0.9f, 1};
    // The strip crosses the whole width at y 230 to 250, over both images. Of the points checked
    // below, only the centre lies under the strip and the yellow image together, so it alone
    // changes with the canvas order.
    ImageOn(Element("Across", *other, {0, 230}, {270, 20}), cyan);
    struct Case {
        int otherOrder;
        glm::vec4 atCentre;
    };
    for (const Case& c : {Case{1, cyan}, Case{-1, kYellow}}) {
        SCOPED_TRACE(c.otherOrder);
        other->SetSortingOrder(c.otherOrder);
        DrawBoth("canvas_order");
        EXPECT_LT(ColorDistance(Frame({135, 240}), c.atCentre), 0.02f);
        EXPECT_LT(ColorDistance(Frame({135, 200}), kYellow), 0.02f);
        EXPECT_LT(ColorDistance(Frame({50, 150}), kMagenta), 0.02f);
        EXPECT_LT(ColorDistance(Frame({10, 240}), cyan), 0.02f);
    }
}

TEST_F(CanvasRenderTest, WithoutACameraTheInterfaceStillDraws) {
    Camera::main()->gameObject().SetActive(false);
    ImageOn(Element("Panel", *canvas_, {35, 140}, {200, 200}), kMagenta);
    // DrawBoth isn't used here, so the world's frame has to be run by hand before drawing.
    world_.Frame(1.0f / 60);
    const Image frame = Draw();
    Save("canvas_no_camera", frame);
    EXPECT_LT(ColorDistance(frame.At(135, 240), kMagenta), 0.02f);
    // The sky and the ball still exist, but with no camera to see them the clear colour is left
    // outside the panel.
    EXPECT_LT(ColorDistance(frame.At(10, 10), renderer_->lighting().clearColor), 0.02f);
}

}  // namespace
}  // namespace Engine
