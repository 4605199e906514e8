/*
 * Checks which UI object lies under a pixel, and what a pointer press there does to buttons. The
 * hit tests build canvases at a 1080 by 1920 reference, query the raycaster directly and compare
 * object names. The click tests script pointer events instead and run a world frame to deliver
 * them, so their assertions come after the frame. Canvas groups appear in both halves because they
 * can alter blocking, alpha and interaction for what lies below them in the hierarchy.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/PointerScript.h"

namespace Engine::UI {
namespace {

class UiRaycast : public UiFixture {
protected:
    GameObject* HitAt(glm::vec2 pixel) { return UiRaycaster::Instance().RaycastPointer(pixel); }
    // Turns a miss into the word "nothing", so a failed comparison prints a readable name and a
    // null object is not dereferenced.
    static std::string NameOf(GameObject* object) { return object ? object->name() : "nothing"; }
};

TEST_F(UiRaycast, TheTopmostTargetWins) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 5);
    // Sibling order and sort order now disagree, so the Popup case passes only if sort order
    // decides between canvases.
    front.transform().SetAsFirstSibling();  // earlier in the scene, later by sort order
    ImageOn(Element("Wall", back, {0.5f, 0.5f}, {0, 0}, {1080, 1920}));
    // Covers x 240 to 840 and y 660 to 1260, so the decoration, the hidden image and the inactive
    // object all lie inside it. When one of them is skipped, the hit falls to Panel and not to
    // Wall.
    RectTransform& panel = Element("Panel", back, {0.5f, 0.5f}, {0, 0}, {600, 600});
    ImageOn(panel);
    ImageOn(Element("Child", panel, {0.5f, 0.5f}, {-100, 0}, {100, 100}));
    ImageOn(Element("Sibling", back, {0.5f, 0.5f}, {100, 0}, {100, 100}));
    RectTransform& decoration = Element("Decoration", back, {0.5f, 0.5f}, {100, 200}, {100, 100});
    ImageOn(decoration).SetRaycastTarget(false);
    RectTransform& hidden = Element("Hidden", back, {0.5f, 0.5f}, {-100, 200}, {100, 100});
    ImageOn(hidden).SetEnabled(false);
    RectTransform& off = Element("Off", back, {0.5f, 0.5f}, {0, -200}, {100, 100});
    ImageOn(off);
    off.gameObject().SetActive(false);
    ImageOn(Element("Popup", front, {0.5f, 0.5f}, {0, 600}, {200, 200}));

    struct Case {
        glm::vec2 pixel;
        const char* topmost;
    };
    const Case cases[] = {
        {{540 - 100, 960}, "Child"},      // a child draws over its parent
        {{540 + 100, 960}, "Sibling"},    // a later sibling over an earlier one
        {{540, 960}, "Panel"},
        {{540 + 100, 960 + 200}, "Panel"},  // not a ray-cast target: what is below
        {{540 - 100, 960 + 200}, "Panel"},  // a disabled image
        {{540, 960 - 200}, "Panel"},        // an inactive object
        {{540, 960 + 600}, "Popup"},        // the higher canvas, though first in the scene
        {{20, 20}, "Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topmost);
        EXPECT_EQ(NameOf(HitAt(c.pixel)), c.topmost);
    }
    // The two canvases are switched off in different ways, one by its component and one by its
    // object. Wall covered (20, 20) a moment ago, so a null result shows that a disabled canvas
    // takes its elements out of the search.
    back.SetEnabled(false);
    front.gameObject().SetActive(false);
    EXPECT_EQ(HitAt({20, 20}), nullptr);
}

TEST_F(UiRaycast, AGroupThatDoesNotBlockLetsThePointerThrough) {
    Canvas& canvas = MakeCanvas();
    ImageOn(Element("Below", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400}));
    RectTransform& overlay = Element("Overlay", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    // Has the same rectangle as Below, so whichever name comes back depends on draw order and the
    // group, not on the pixel.
    ImageOn(Element("OverlayImage", overlay, {0.5f, 0.5f}, {0, 0}, {400, 400}));
    auto* group = overlay.gameObject().AddComponent<CanvasGroup>();

    EXPECT_EQ(NameOf(HitAt({540, 960})), "OverlayImage");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(NameOf(HitAt({540, 960})), "Below");
    group->SetEnabled(false);  // a disabled group has no say
    EXPECT_EQ(NameOf(HitAt({540, 960})), "OverlayImage");
}

// An image's final alpha is its own alpha times that of the enabled groups above it. Quads come
// out in hierarchy order, parents' earlier children first, which is what the indices below rely
// on.
TEST_F(UiRaycast, CanvasGroupAlphasMultiplyDownTheHierarchy) {
    Canvas& canvas = MakeCanvas();
    RectTransform& outer = Element("Outer", canvas);
    outer.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform& inner = Element("Inner", outer);
    inner.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.4f);
    ImageOn(Element("Faded", inner), {1, 0, 0, 0.5f});
    ImageOn(Element("HalfFaded", outer), {0, 1, 0, 1});
    ImageOn(Element("Plain", canvas), {0, 0, 1, 1});
    RectTransform& holder = Element("DisabledGroup", canvas);
    auto* off = holder.gameObject().AddComponent<CanvasGroup>();
    off->SetAlpha(0.0f);
    off->SetEnabled(false);  // a disabled group has no say
    ImageOn(Element("UnderDisabledGroup", holder));

    const DrawList& list = canvas.BuildDrawList();
    // Must be an ASSERT, since the lines below index up to quads()[3].
    ASSERT_EQ(list.quads().size(), 4u);
    // Two nested groups and the image's own alpha give 0.5 * 0.4 * 0.5 = 0.1. The colour channels
    // are left unscaled.
    EXPECT_FLOAT_EQ(list.quads()[0].color.a, 0.5f * 0.4f * 0.5f);
    EXPECT_EQ(glm::vec3(list.quads()[0].color), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(list.quads()[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.quads()[2].color.a, 1.0f);
    EXPECT_FLOAT_EQ(list.quads()[3].color.a, 1.0f);

    // A group at alpha 0 draws nothing below it.
    outer.gameObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // Faded and HalfFaded both sit under Outer and drop out entirely instead of staying as
    // transparent quads. Plain and UnderDisabledGroup remain.
    EXPECT_EQ(canvas.BuildDrawList().quads().size(), 2u);
}

// Adds a scripted pointer that feeds the world's input. Events queue up between frames, so a test
// calls world.Frame before it looks at counters or tints.
class UiClick : public UiRaycast {
protected:
    UiClick() : pointer(world.input()) {}

    // Builds a 300 by 120 button around the canvas point given by position. The listener copies
    // the pointer, not the count, so the caller's int has to outlive any frame that can deliver a
    // click.
    Button& MakeButton(Component& parent, const char* name, glm::vec2 position, int* clicks) {
        RectTransform& rect = Element(name, parent, {0.5f, 0.5f}, position, {300, 120});
        ImageOn(rect);
        auto* button = rect.gameObject().AddComponent<Button>();
        button->onClick().AddListener([clicks] { ++*clicks; });
        return *button;
    }

    PointerScript pointer;
};

TEST_F(UiClick, AClickThroughInputReachesTheButtonUnderThePointer) {
    Canvas& canvas = MakeCanvas();
    int backClicks = 0;
    int frontClicks = 0;
    MakeButton(canvas, "Back", {0, 0}, &backClicks);
    Button& front = MakeButton(canvas, "Front", {100, 0}, &frontClicks);
    world.Frame(1.0f / 60);

    // Back spans x 390 to 690 and Front x 490 to 790. The tap at x 400 is therefore on Back alone,
    // while x 640 lies on both.
    pointer.Tap({540 - 140, 960});  // only the back button is there
    world.Frame(1.0f / 60);
    pointer.Tap({540 + 100, 960});  // both; the front one is on top
    world.Frame(1.0f / 60);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);

    // A press that leaves the button before release is no click.
    pointer.Press({540 + 100, 960});
    // Lets the press land on the button in a frame of its own, before the move and release arrive
    // together in the next one.
    world.Frame(1.0f / 60);
    pointer.Move({20, 20});
    pointer.Release({20, 20});
    world.Frame(1.0f / 60);
    EXPECT_EQ(frontClicks, 1);

    // Not interactable: the click is swallowed, not passed to what lies below.
    front.SetInteractable(false);
    pointer.Tap({540 + 100, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(frontClicks, 1);
    // Still 1 although Back also lies under x 640: a button that refuses the click goes on
    // covering what is below it.
    EXPECT_EQ(backClicks, 1);
}

// Follows the button's tint through normal, pressed and disabled, and checks that the group's flag
// reaches a button whose own flag was not touched.
TEST_F(UiClick, AGroupThatForbidsInteractionDisablesItsButtons) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = Element("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {800, 800});
    auto* group = panel.gameObject().AddComponent<CanvasGroup>();
    int clicks = 0;
    Button& button = MakeButton(panel, "Play", {0, 0}, &clicks);
    // No test code assigns a target graphic; the button supplies one itself, and its tint is what
    // shows the state.
    Graphic& graphic = *button.targetGraphic();
    world.Frame(1.0f / 60);
    EXPECT_EQ(graphic.tint(), button.colors().normalColor);

    pointer.Press({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(graphic.tint(), button.colors().pressedColor);
    pointer.Release({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(graphic.tint(), button.colors().normalColor);

    group->SetInteractable(false);
    // The tint is compared after a frame has run, here without any pointer event: the group's
    // change alone is enough to bring in the disabled colour.
    world.Frame(1.0f / 60);
    EXPECT_EQ(graphic.tint(), button.colors().disabledColor);
    EXPECT_EQ(NameOf(HitAt({540, 960})), "Play");  // still in the way of the pointer
    pointer.Tap({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);

    group->SetInteractable(true);
    // No frame runs between re-enabling the group and the tap, so the click has to count in the
    // very frame that first sees the group interactable again.
    pointer.Tap({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Engine::UI
