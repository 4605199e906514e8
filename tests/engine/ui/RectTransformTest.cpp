/*
 * Checks the arithmetic that turns anchors, pivot, offsets and size into rectangles, in canvas
 * units and in screen pixels. Coordinates start at the bottom left with y upwards, and the
 * reference canvas is 1080 by 1920, where one unit is one pixel. Tests set properties, then read
 * rectangles directly or call ForceUpdateCanvases first when they need Transform positions or
 * layout group results. Others change the static screen resolution, move elements through their
 * Transform, or line up children with a layout group.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// Compares the four numbers separately, so a failure names the edge or extent that is off. Cases
// that involve a screen scale pass a wider tolerance for float rounding.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// One row of the placement table. Equal anchors make the test read position and size; differing
// anchors make it read the two offsets, and the unused pair stays empty.
struct Layout {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot;
    glm::vec2 offsetMin, offsetMax;  // used when stretched
    glm::vec2 position, size;        // used at a point anchor
    Rect expected;                   // canvas units from the canvas's bottom left
};

class RectLayout : public UiFixture {};

TEST_F(RectLayout, PlacesElementsByAnchorsPivotAndOffsets) {
    // Two rows worked through: the top left element has its pivot at (0 + 20, 1920 - 30) = (20,
    // 1890), and being 50 high with the pivot on top it starts at y 1840. The left column has x
    // from 40 to 240 and y from 0 + 100 to 1920 - 100, which gives 200 by 1720.
    const Layout cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top left corner, pivot on it", {0, 1}, {0, 1}, {0, 1}, {}, {}, {20, -30}, {100, 50}, {20, 1840, 100, 50}},
        {"bottom right, pivot on it", {1, 0}, {1, 0}, {1, 0}, {}, {}, {-10, 10}, {100, 100}, {970, 10, 100, 100}},
        {"centre anchor, pivot at bottom left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {}, {0, 0}, {100, 40},
         {540, 960, 100, 40}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {}, {}, {10, 20, 1040, 1860}},
        {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {0, 0}, {}, {}, {0, 1720, 1080, 200}},
        {"left column, pivot off centre", {0, 0}, {0, 1}, {0.25f, 0.5f}, {40, 100}, {240, -100}, {}, {},
         {40, 100, 200, 1720}},
    };
    Canvas& canvas = MakeCanvas();
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = RectTransform::Of(*GameObject::Create(c.what, &canvas.transform()));
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        // A rectangle stretched on just one axis, such as the top bar, also goes down the offset
        // branch, which then fixes both axes.
        if (c.anchorMin == c.anchorMax) {
            rect.SetSizeDelta(c.size);
            rect.SetAnchoredPosition(c.position);
        } else {
            rect.SetOffsetMin(c.offsetMin);
            rect.SetOffsetMax(c.offsetMax);
        }
        ExpectRect(rect.canvasRect(), c.expected);
        // At the reference resolution a canvas unit is a pixel, and the
        // Transform holds the pivot in pixels.
        ExpectRect(rect.screenRect(), c.expected);
        // For the left column this is (40 + 0.25 * 200, 100 + 0.5 * 1720) = (90, 960), so an
        // off-centre pivot shows up in the Transform's position.
        const glm::vec2 pivotAt = c.expected.min() + c.pivot * c.expected.size();
        EXPECT_NEAR(rect.transform().position().x, pivotAt.x, 1e-3f);
        EXPECT_NEAR(rect.transform().position().y, pivotAt.y, 1e-3f);
        EXPECT_NEAR(rect.rect().width, c.expected.width, 1e-3f);
        // rect() is measured from the pivot, so its left edge is minus the part of the width that
        // lies left of the pivot: -50 for the left column.
        EXPECT_NEAR(rect.rect().x, -c.pivot.x * c.expected.width, 1e-3f);
    }
}

// Offsets, size delta and anchored position describe the same state, so writing one pair must show
// in the other.
TEST_F(RectLayout, OffsetsAreAnotherViewOfSizeAndPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = RectTransform::Of(*GameObject::Create("Panel", &canvas.transform()));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // Size delta is offsetMax minus offsetMin: (-30 - 10, -40 - 20). The anchored position is the
    // point between the offsets at the pivot's fraction; with the pivot in the middle, (10 - 30) /
    // 2 = -10 and (20 - 40) / 2 = -10.
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(-40, -60));
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(-10, -10));
    EXPECT_EQ(rect.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rect.offsetMax(), glm::vec2(-30, -40));
    // Changing one edge keeps the other where it was.
    rect.SetOffsetMax({0, 0});
    EXPECT_EQ(rect.offsetMin(), glm::vec2(10, 20));
    ExpectRect(rect.canvasRect(), {10, 20, 1070, 1900});

    // A move through the Transform counts as the anchored position that the
    // next setter keeps.
    RectTransform& bar = RectTransform::Of(*GameObject::Create("Bar", &canvas.transform()));
    bar.SetAnchors({0, 0.5f}, {1, 0.5f});
    bar.SetSizeDelta({0, 100});
    // The bar's pivot would rest at x 540, half way between its anchors, so a position of 640
    // means an anchored x of 100.
    bar.transform().SetPosition({640, 960, 0});
    // Has to pick up the move before it changes the pivot, or the 100 would be lost. With the
    // pivot at the left, the 100 is measured from the left anchor; as the bar is exactly as wide
    // as the canvas, its left edge is at 100 either way.
    bar.SetPivot({0, 0.5f});
    EXPECT_EQ(bar.anchoredPosition(), glm::vec2(100, 0));
    ExpectRect(bar.canvasRect(), {100, 910, 1080, 100});
}

TEST_F(RectLayout, ChildrenAreLaidOutInTheirParentsRectangle) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = RectTransform::Of(*GameObject::Create("Panel", &canvas.transform()));
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({100, 200});
    panel.SetOffsetMax({-100, -200});
    // Element uses its anchor as the pivot too, as the expected rectangles show: the button's
    // bottom edge, not its centre, sits 50 above the panel's bottom.
    RectTransform& button = Element("Button", panel, {0.5f, 0}, {0, 50}, {300, 100});
    RectTransform& label = RectTransform::Of(*GameObject::Create("Label", &button.transform()));
    label.SetAnchors({0, 0}, {1, 1});
    label.SetOffsetMin({10, 10});
    label.SetOffsetMax({-10, -10});

    ExpectRect(panel.canvasRect(), {100, 200, 880, 1520});
    // The panel's centre is x 100 + 880 / 2 = 540, so the button starts at 540 - 150 = 390, and at
    // y 200 + 50 = 250. The label then sits 10 inside it on each side.
    ExpectRect(button.canvasRect(), {390, 250, 300, 100});
    ExpectRect(label.canvasRect(), {400, 260, 280, 80});

    // A parent that grows carries its children at the next layout.
    panel.SetOffsetMin({0, 0});
    // Transform positions below the panel are brought up to date by the layout pass, so it has to
    // run before the label's position is read. The panel's centre is now 980 / 2 = 490.
    Canvas::ForceUpdateCanvases();
    ExpectRect(button.canvasRect(), {340, 50, 300, 100});
    EXPECT_NEAR(label.transform().position().x, 490.0f, 1e-3f);
    EXPECT_NEAR(label.transform().position().y, 100.0f, 1e-3f);
}

TEST_F(RectLayout, ScalesToScreensOtherThanTheReference) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 takes width / 1080 and match 1 takes height / 1920. Between them the blend is
    // geometric: for 1080 by 1080 at 0.5 it is the square root of 1 * 0.5625, which is 0.75, where
    // a plain average would give 0.78125.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},   {540, 960, 0.0f, 0.5f},     {540, 960, 1.0f, 0.5f},
        {1080, 1080, 0.0f, 1.0f},   {1080, 1080, 1.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f},
        {1440, 3120, 0.0f, 4.0f / 3.0f},
    };
    Canvas& canvas = MakeCanvas();
    RectTransform& corner = Element("TopRight", canvas, {1, 1}, {-20, -20}, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetResolution(c.width, c.height);
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.width / c.scale, 1e-2f);
        EXPECT_NEAR(canvas.size().y, c.height / c.scale, 1e-2f);
        // Stays 20 units from the top right corner, its size scaled.
        const float s = c.scale;
        // Read before the layout pass: screenRect already follows the new resolution and match,
        // while the Transform is checked after ForceUpdateCanvases. The 220 and 120 are the 20
        // unit margin plus the element's size.
        ExpectRect(corner.screenRect(), {c.width - 220 * s, c.height - 120 * s, 200 * s, 100 * s}, 1e-2f);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(corner.transform().position().x, c.width - 20 * s, 1e-2f);
        EXPECT_NEAR(corner.transform().position().y, c.height - 20 * s, 1e-2f);
    }
}

// Expand takes the smaller of width / 1080 and height / 1920, so the canvas is never smaller than
// the reference on either axis. At 1280 by 720 that is min(1.185, 0.375) = 0.375, and the canvas
// becomes about 3413 by 1920 units.
TEST_F(RectLayout, ExpandFitsTheWholeReferenceOnEveryShape) {
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {540, 960, 0.5f},           // the reference shape
        {390, 844, 390.0f / 1080},  // taller: the width is the limit
        {1280, 720, 0.375f},        // landscape: the height is the limit
        {2560, 1080, 0.5625f},      {800, 600, 0.3125f},
    };
    Canvas& canvas = MakeCanvas();
    canvas.SetScaleMode(Canvas::ScaleMode::Expand);
    canvas.SetMatchWidthOrHeight(0.0f);  // ignored in Expand mode
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_GE(canvas.size().x, 1080.0f - 1e-2f);
        EXPECT_GE(canvas.size().y, 1920.0f - 1e-2f);
    }
}

TEST_F(RectLayout, TakesOverMovesMadeThroughTheTransform) {
    Screen::SetResolution(540, 960);  // half scale
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Element("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform& icon = Element("Icon", canvas, {0.5f, 0.5f}, {0, 0}, {50, 50});

    // Placed at a screen point, as effects are.
    icon.transform().SetPosition({100, 200, 0});
    // The distance from the screen centre (270, 480) in pixels, divided by the scale of 0.5, gives
    // (-340, -560) units.
    EXPECT_EQ(icon.anchoredPosition(), glm::vec2((100 - 270) / 0.5f, (200 - 480) / 0.5f));
    Canvas::ForceUpdateCanvases();
    // The layout pass must adopt the moved position instead of writing the old anchored one back
    // over it.
    EXPECT_EQ(glm::vec2(icon.transform().position()), glm::vec2(100, 200));

    // Re-parented keeping its place on screen.
    const Rect before = icon.screenRect();
    icon.transform().SetParent(&panel.transform(), true);
    Canvas::ForceUpdateCanvases();
    ExpectRect(icon.screenRect(), before);
    // Unchanged by the new parent, because the panel shares the canvas's centre and the icon's
    // anchor is the middle of either.
    EXPECT_NEAR(icon.anchoredPosition().x, -340.0f, 1e-3f);

    // A tween of the local position moves the element; the layout keeps the result.
    Tweens::LocalMove(icon.transform(), {0, 0, 0}, 0.2f).SetEase(Ease::Linear);
    // Outlasts the 0.2 second tween, so the icon has arrived at the panel's pivot, the screen
    // centre. Its 50 units are 25 pixels at half scale, hence 12.5 to each side.
    world.RunFor(0.3);
    EXPECT_NEAR(icon.anchoredPosition().x, 0.0f, 1e-3f);
    ExpectRect(icon.screenRect(), {270 - 12.5f, 480 - 12.5f, 25, 25});

    // A scale punch of the Transform grows the rectangle about its pivot.
    icon.transform().SetLocalScale({2, 2, 1});
    ExpectRect(icon.screenRect(), {270 - 25, 480 - 25, 50, 50});
    // The doubled icon reaches from x 245 to 295, so 290 is inside and 300 is not. Without the
    // scale it would end at 282.5 and miss both points.
    EXPECT_TRUE(icon.ContainsScreenPoint({270 + 20, 480}));
    EXPECT_FALSE(icon.ContainsScreenPoint({270 + 30, 480}));
}

TEST_F(RectLayout, ALayoutGroupLinesUpItsActiveChildren) {
    Canvas& canvas = MakeCanvas();
    RectTransform& grid = Element("Grid", canvas, {0, 0}, {0, 0}, {600, 200});
    auto* group = grid.gameObject().AddComponent<LayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* entries[3];
    const float widths[3] = {100, 150, 100};
    // The odd anchors and the position of 77 are there to be overridden: the group decides where
    // children go, but keeps their sizes.
    for (int i = 0; i < 3; ++i) entries[i] = &Element("Entry", grid, {0.3f, 0.9f}, {77, 77}, {widths[i], 80});
    Canvas::ForceUpdateCanvases();
    // The row takes 100 + 150 + 100 and two gaps of 10, 370 in all. Centred in 600 it starts at
    // (600 - 370) / 2 = 115, and the next entries follow at 225 and 385. Vertically, (200 - 80) /
    // 2 = 60.
    ExpectRect(entries[0]->canvasRect(), {115, 60, 100, 80});
    ExpectRect(entries[1]->canvasRect(), {225, 60, 150, 80});
    ExpectRect(entries[2]->canvasRect(), {385, 60, 100, 80});

    entries[1]->gameObject().SetActive(false);  // a task list with one entry fewer
    Canvas::ForceUpdateCanvases();
    // The inactive entry gives up its width and its gap as well: 210 remain, so the row starts at
    // 195 and continues at 305.
    ExpectRect(entries[0]->canvasRect(), {195, 60, 100, 80});
    ExpectRect(entries[2]->canvasRect(), {305, 60, 100, 80});

    group->SetAxis(LayoutGroup::Axis::Vertical);
    group->SetChildAlignment(TextAnchor::UpperLeft);
    group->SetPadding({10, 0, 20, 0});
    Canvas::ForceUpdateCanvases();
    // The first padding value is the left margin and the third the top one. The first entry starts
    // at y 200 - 20 - 80 = 100, and the next, one gap lower, at 100 - 10 - 80 = 10.
    ExpectRect(entries[0]->canvasRect(), {10, 100, 100, 80});
    ExpectRect(entries[2]->canvasRect(), {10, 10, 100, 80});
}

TEST_F(RectLayout, SafeAreaIsTheWholeScreenUntilSet) {
    ExpectRect(SafeArea::rect(), {0, 0, 1080, 1920});
    // Without an explicit area the rectangle follows the resolution, so it must not be a copy
    // taken at the start.
    Screen::SetResolution(1170, 2532);
    ExpectRect(SafeArea::rect(), {0, 0, 1170, 2532});
    SafeArea::Set({0, 102, 1170, 2289});
    ExpectRect(SafeArea::rect(), {0, 102, 1170, 2289});
    SafeArea::Reset();
    // Reset drops the set area and goes back to the current resolution, not to the 1080 by 1920
    // the test began with.
    ExpectRect(SafeArea::rect(), {0, 0, 1170, 2532});
}

}  // namespace
}  // namespace Engine::UI
