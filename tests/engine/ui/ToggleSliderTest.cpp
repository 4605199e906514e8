/*
 * Drives a toggle and a slider with a scripted pointer and records what their listeners hear, so
 * that both the resulting state and the number of notifications are checked. Gestures go in
 * through the world's input, and a world frame runs after them before any result is read. Elements
 * are placed in a 1080 by 1920 canvas with one pixel per unit, so pointer positions can be worked
 * out from the layout. The last test uses a bare event, without any control, to fix what happens
 * when a listener edits the list during a call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/PointerScript.h"

namespace Engine::UI {
namespace {

class Controls : public UiFixture {
protected:
    // The world is a member of the base fixture, so it already exists when its input and a canvas
    // are taken from it here.
    Controls() : pointer(world.input()), canvas(MakeCanvas()) {}

    PointerScript pointer;
    Canvas& canvas;
};

TEST_F(Controls, AToggleFlipsOnClickAndNotifiesOncePerChange) {
    // Centred at (540, 960) and 200 by 100 in size, the element is hit in the middle by the taps
    // below.
    RectTransform& rect = Element("Sound", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
    ImageOn(rect);
    Image& check = ImageOn(Element("Check", rect));
    auto* toggle = rect.gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(&check);
    std::vector<bool> heard;
    toggle->onValueChanged().AddListener([&heard](bool on) { heard.push_back(on); });
    // The toggle starts off, and that state has already been applied to the graphic without any
    // click or frame.
    EXPECT_FALSE(check.enabled());

    pointer.Tap({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check.enabled());
    EXPECT_EQ(heard, std::vector<bool>{true});

    toggle->SetIsOn(true);  // no change, no call
    // The silent change still updates the graphic. It also leaves the toggle off, so the next
    // SetIsOn(true) is a real change and adds the second entry.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.enabled());
    EXPECT_EQ(heard, std::vector<bool>{true});
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));

    toggle->SetInteractable(false);
    pointer.Tap({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Controls, ASliderClampsRoundsAndNotifiesOncePerChange) {
    auto* slider = Element("Volume", canvas).gameObject().AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
    // With the range 0 to 10, the first 4 is heard, the repeated 4 is not, and 25 is clamped and
    // heard as 10. The silent 2 changes only the value, which gives 2 / 10 = 0.2 normalised.
    slider->SetRange(0, 10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(25);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
    EXPECT_EQ(slider->value(), 2.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->value(), 7.0f);
    slider->SetRange(0, 5);  // the value follows the new range
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 7, 5}));
}

TEST_F(Controls, ASliderFollowsThePointerAcrossItsSlideArea) {
    RectTransform& rect = Element("Bar", canvas, {0.5f, 0.5f}, {0, 0}, {800, 80});
    ImageOn(rect);
    RectTransform& area = RectTransform::Of(*GameObject::Create("Fill Area", &rect.transform()));
    // Stretched anchors with no size delta make the area match the bar, which spans x 140 to 940.
    // The minimum offset then moves only the left edge, to 240.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    area.SetOffsetMin({100, 0});  // the area leaves 100 units on the left
    RectTransform& fill = RectTransform::Of(*GameObject::Create("Fill", &area.transform()));
    // Both x anchors start at 0, so the fill has no width until the slider moves its maximum
    // anchor to the normalised value.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetSizeDelta({0, 0});
    auto* slider = rect.gameObject().AddComponent<Slider>();
    slider->SetFillRect(&fill);
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&heard](float v) { heard.push_back(v); });
    world.Frame(1.0f / 60);

    // The area spans x 240 .. 940 on screen.
    pointer.Press({240 + 175, 960});
    world.Frame(1.0f / 60);
    // The press lies 175 units into an area 700 wide: 175 / 700 = 0.25, measured from the area and
    // not from the bar's own left edge.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(fill.anchorMax(), glm::vec2(0.25f, 1));
    EXPECT_NEAR(fill.screenRect().width, 175.0f, 1e-3f);

    pointer.Move({240 + 525, 900});  // off the bar vertically: still dragging
    world.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    pointer.Move({2000, 960});
    world.Frame(1.0f / 60);
    pointer.Move({2100, 960});  // clamped at the end: no new value
    pointer.Release({2100, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));

    // A drag that began elsewhere does not move it.
    pointer.Press({20, 20});
    world.Frame(1.0f / 60);
    // This point is on the bar and would give 300 / 700, about 0.43, if the press at (20, 20) had
    // started a drag on the slider.
    pointer.Move({540, 960});
    world.Frame(1.0f / 60);
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST(UiEvent, ListenersMayChangeTheListWhileItRuns) {
    Event<int> event;
    std::vector<int> heard;
    // Captured by reference, because the first listener is added before the second one has its id.
    int second = 0;
    event.AddListener([&](int v) {
        heard.push_back(v);
        event.RemoveListener(second);
        event.AddListener([&](int w) { heard.push_back(100 + w); });
    });
    second = event.AddListener([&](int v) { heard.push_back(-v); });
    // The first listener removes the second before its turn, so -1 is never heard. The listener it
    // adds waits for the next call, which leaves two in the list.
    event.Invoke(1);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(event.listenerCount(), 2u);
    // The stale id removes nothing this time. The first listener adds 2, the one added during the
    // previous call adds 100 + 2, and the one added just now stays silent.
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 102}));
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace Engine::UI
