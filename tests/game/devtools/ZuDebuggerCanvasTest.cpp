/*
 * Checks the debug overlay that draws texts, toggles and progress bars by name. The first draw of
 * a name creates a control under the canvas, and later draws of that name update its content.
 * Removing a name destroys the control, or logs a line when there is none of that kind. The tests
 * look at both the canvas's own lists and the scene's children, so that the two can't drift apart.
 */
#include <string>

#include <gtest/gtest.h>

#include "devtools/ZuDebuggerCanvas.h"
#include "devtools/ZuDebuggerProgress.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

using Engine::UI::Rect;
using Engine::UI::RectTransform;
using Zu::Utility::Debugger::Anchors;
using Zu::Utility::Debugger::FontStyle;
using Zu::Utility::Debugger::ZuDebuggerCanvas;
using Zu::Utility::Debugger::ZuDebuggerProgress;

// Sets up an object with a Canvas and the debugger on it. The harness is a member, so it exists
// before the constructor body creates the first game object.
class DebuggerTest : public ::testing::Test {
protected:
    DebuggerTest() {
        Engine::GameObject* object = Engine::GameObject::Create("Debugger");
        object->AddComponent<Engine::UI::Canvas>();
        debugger = object->AddComponent<ZuDebuggerCanvas>();
        // Progress bars are made from this template, so it is in place before a test draws one.
        debugger->progressPrefab = ZuDebuggerProgress::DefaultTemplate();
    }

    // How many children of the canvas carry that name.
    int ChildrenNamed(const std::string& name) const {
        int count = 0;
        // Children already marked destroyed are left out, so a removed control doesn't count while
        // it is still in the child list.
        for (const Engine::Transform* child : debugger->transform().children())
            if (child->gameObject().name() == name && !child->gameObject().IsDestroyed()) ++count;
        return count;
    }

    Engine::Harness harness;
    ZuDebuggerCanvas* debugger = nullptr;
};

// Minimum, maximum and pivot are all the same point, so a control keeps its own size instead of
// stretching with the canvas. The casts to 9 and -1 lie just outside the nine anchors.
TEST(DebuggerAnchors, EachAnchorStandsForItsPointAndStrayValuesForTheBottomLeft) {
    const struct {
        Anchors anchor;
        glm::vec2 point;
    } cases[] = {
        {Anchors::TopLeft, {0, 1}},      {Anchors::TopMid, {0.5f, 1}},    {Anchors::TopRight, {1, 1}},
        {Anchors::MidLeft, {0, 0.5f}},   {Anchors::Middle, {0.5f, 0.5f}}, {Anchors::MidRight, {1, 0.5f}},
        {Anchors::BottomLeft, {0, 0}},   {Anchors::BottomMid, {0.5f, 0}}, {Anchors::BottomRight, {1, 0}},
        {static_cast<Anchors>(9), {0, 0}}, {static_cast<Anchors>(-1), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const auto a = ZuDebuggerCanvas::GetAnchor(c.anchor);
        EXPECT_EQ(a.min, c.point);
        EXPECT_EQ(a.max, c.point);
        EXPECT_EQ(a.pivot, c.point);
    }
}

TEST_F(DebuggerTest, DrawingANameAgainUpdatesTheOneControlAndKeepsItsPlace) {
    debugger->DrawText("frame", Rect{10, -20, 300, 40}, Anchors::TopLeft, "16.7 ms", {1, 0, 0, 1}, 24,
                       FontStyle::Normal);
    // Everything differs from the first draw. Text, colour, size and font are taken over, while
    // the rectangle and anchor are ignored because the control already exists.
    debugger->DrawText("frame", Rect{500, 500, 50, 50}, Anchors::Middle, "17.1 ms", {0, 1, 0, 1}, 30,
                       FontStyle::Bold);

    ASSERT_EQ(debugger->Texts().size(), 1u);
    EXPECT_EQ(ChildrenNamed("frame"), 1);
    Engine::UI::Text& text = *debugger->Texts()[0];
    EXPECT_EQ(text.text(), "17.1 ms");
    EXPECT_EQ(text.color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(text.fontSize(), 30.0f);
    EXPECT_EQ(text.font(), Engine::UI::FontLoader::Bold());
    const RectTransform& rect = RectTransform::Of(text.gameObject());
    // Still the top left with the first rectangle, not the middle with (500, 500, 50, 50).
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(rect.pivot(), glm::vec2(0, 1));
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(10, -20));
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(300, 40));

    debugger->DrawText("events", Rect{10, -60, 300, 40}, Anchors::TopLeft, "12", {1, 1, 1, 1}, 24,
                       FontStyle::Italic);
    // Another name adds a second control after the first. Italic gets the regular font here; only
    // Bold is seen to choose a different one.
    EXPECT_EQ(debugger->Texts().size(), 2u);
    EXPECT_EQ(debugger->Texts()[1]->font(), Engine::UI::FontLoader::Regular());
}

TEST_F(DebuggerTest, TogglesFollowTheirDrawnStateAndLabel) {
    debugger->DrawToggle("vsync", Rect{0, 0, 200, 30}, Anchors::BottomRight, false, "VSync");
    debugger->DrawToggle("vsync", Rect{0, 0, 200, 30}, Anchors::BottomRight, true, "VSync on");
    ASSERT_EQ(debugger->Toggles().size(), 1u);
    EXPECT_EQ(ChildrenNamed("vsync"), 1);
    // The reference is kept across the third draw below, which works because a redraw changes this
    // same toggle and doesn't replace it.
    Engine::UI::Toggle& toggle = *debugger->Toggles()[0];
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggle.gameObject().GetComponentInChildren<Engine::UI::Text>()->text(), "VSync on");
    EXPECT_EQ(RectTransform::Of(toggle.gameObject()).anchorMax(), glm::vec2(1, 0));
    debugger->DrawToggle("vsync", Rect{0, 0, 200, 30}, Anchors::BottomRight, false, "VSync off");
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(DebuggerTest, ProgressBarsSetUpFromEveryDraw) {
    // DrawProgress takes the value before the maximum: 3 of 10 here, then 7 of 20. The last
    // argument decides whether the title is shown.
    debugger->DrawProgress("pool", Rect{0, 40, 300, 20}, Anchors::BottomMid, 3, 10, true);
    debugger->DrawProgress("pool", Rect{0, 90, 300, 20}, Anchors::BottomMid, 7, 20, false);
    ASSERT_EQ(debugger->ProgressBars().size(), 1u);
    EXPECT_EQ(ChildrenNamed("pool"), 1);
    ZuDebuggerProgress& bar = *debugger->ProgressBars()[0];
    EXPECT_EQ(bar.slider->maxValue(), 20.0f);
    EXPECT_EQ(bar.slider->value(), 7.0f);
    EXPECT_FALSE(bar.title->gameObject().activeSelf());
    // The y of 40 comes from the first draw; the 90 passed with the second is ignored, as with
    // texts.
    EXPECT_EQ(RectTransform::Of(bar.gameObject()).anchoredPosition(), glm::vec2(0, 40));

    // Setup takes the maximum before the value, the other way round from DrawProgress, so this
    // means 4 of 10. Passing true brings back the title that the second draw hid.
    bar.Setup("pool", 10, 4, true);
    EXPECT_TRUE(bar.title->gameObject().activeSelf());
    EXPECT_EQ(bar.title->text(), "pool :");
    EXPECT_EQ(bar.slider->value(), 4.0f);
}

TEST_F(DebuggerTest, RemoveDestroysTheNamedControl) {
    debugger->DrawText("a", Rect{0, 0, 10, 10}, Anchors::Middle, "a", {1, 1, 1, 1}, 12, FontStyle::Normal);
    debugger->DrawText("b", Rect{0, 0, 10, 10}, Anchors::Middle, "b", {1, 1, 1, 1}, 12, FontStyle::Normal);
    debugger->DrawProgress("p", Rect{0, 0, 10, 10}, Anchors::Middle, 1, 2, true);
    debugger->RemoveText("a");
    debugger->RemoveProgress("p");
    // Lets a frame pass so that the checks see the scene after the removals have run their course.
    harness.Step();
    ASSERT_EQ(debugger->Texts().size(), 1u);
    EXPECT_EQ(debugger->Texts()[0]->text(), "b");
    EXPECT_TRUE(debugger->ProgressBars().empty());
    EXPECT_EQ(ChildrenNamed("a"), 0);
    EXPECT_EQ(ChildrenNamed("p"), 0);
    // A removal that finds its control writes nothing to the log, unlike the unknown names in the
    // next test.
    EXPECT_EQ(harness.log().lines().size(), 0u);

    // Drawn again after a removal, the name makes a fresh control.
    debugger->DrawText("a", Rect{0, 0, 10, 10}, Anchors::Middle, "again", {1, 1, 1, 1}, 12, FontStyle::Normal);
    // Text b is still there and the new a joins it.
    EXPECT_EQ(debugger->Texts().size(), 2u);
}

TEST_F(DebuggerTest, RemovingAnUnknownNameOnlyLogs) {
    debugger->DrawText("fps", Rect{0, 0, 10, 10}, Anchors::Middle, "60", {1, 1, 1, 1}, 12, FontStyle::Normal);
    debugger->RemoveText("frame time");
    // Each kind of control has its own names, so the text called fps is neither found nor removed
    // by this call.
    debugger->RemoveProgress("fps");  // a text, not a progress bar
    // The wording is compared as it stands, so a change to either message has to be made here too.
    EXPECT_TRUE(harness.log().HasLine("'frame time' text not founded!"));
    EXPECT_TRUE(harness.log().HasLine("'fps' progress not founded!"));
    EXPECT_EQ(debugger->Texts().size(), 1u);
    EXPECT_EQ(ChildrenNamed("fps"), 1);
}

}  // namespace
}  // namespace TwirlTests
