/*
 * Tests the small UI widgets one at a time on a bare canvas: buttons, switches, counting texts,
 * safe areas, tabs, edge setters and fill bars. WidgetTest sets up the screen and canvas, and
 * Element adds rectangles to it; ToggleTest and TabGroupTest build their widget on top of that. A
 * typical test calls the widget or taps it, steps the harness for some frames and compares
 * position, scale, colour or text with the value expected at that moment. Screen size and safe
 * area are global, so the fixture sets them before each test and puts them back afterwards.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/PointerScript.h"
#include "ui/widgets/FillPanel.h"
#include "ui/widgets/IncrementText.h"
#include "ui/widgets/RectTransformExtensions.h"
#include "ui/widgets/SafeArea.h"
#include "ui/widgets/TabGroup.h"
#include "ui/widgets/ZuButton.h"
#include "ui/widgets/ZuToggle.h"

namespace TwirlTests {
namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

// A portrait screen at the reference size with one canvas.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        // The tests count on this size: ToggleTest taps the middle of it, and the safe area
        // numbers are fractions of it.
        Engine::Screen::SetResolution(1080, 1920);
        Engine::UI::SafeArea::Reset();
        canvas = GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }
    ~WidgetTest() override {
        Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
        Engine::UI::SafeArea::Reset();
    }

    RectTransform& Element(const std::string& name, GameObject* parent = nullptr, glm::vec2 size = {200, 100}) {
        // Without a parent the element goes directly under the canvas.
        GameObject* object = GameObject::Create(name, parent ? &parent->transform() : &canvas->transform());
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetSizeDelta(size);
        return rect;
    }

    Engine::Harness harness;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ASecondPunchCompletesTheFirstAndStartsFromRest) {
    auto* button = Element("Button").gameObject().AddComponent<ZuButton>();
    button->Punch();
    harness.Step(4);
    const glm::vec3 mid = button->transform().localScale();
    // Makes sure the punch is under way; otherwise the checks below would hold for a button that
    // never moves.
    ASSERT_NE(mid, glm::vec3(1.0f));

    button->Punch();
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f));  // snapped back at once
    // The same four frames as before, so the scale has to match mid. A second punch that started
    // from the scale of the first would end up elsewhere.
    harness.Step(4);
    EXPECT_NEAR(button->transform().localScale().x, mid.x, 1e-4f);  // the same punch again
    harness.RunFor(button->duration + 0.05);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(WidgetTest, AButtonPunchesWhileTheGameIsPaused) {
    auto* button = Element("Button").gameObject().AddComponent<ZuButton>();
    // With game time standing still, only a tween on real time can change the scale below.
    Engine::Time::SetTimeScale(0.0f);
    button->OnClick();
    harness.Step(4);
    EXPECT_NE(button->transform().localScale(), glm::vec3(1.0f));
    // Stopping a punch halfway also puts the scale back, so no button is left at an odd size.
    button->TweenKill();
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1.0f));
}

class ToggleTest : public WidgetTest {
protected:
    ToggleTest() {
        RectTransform& track = Element("Switch", nullptr, {200, 100});
        toggle = track.gameObject().AddComponent<ZuToggle>();
        track.gameObject().AddComponent<Engine::UI::Image>();  // what the finger hits
        toggle->icon = Element("Knob", &track.gameObject(), {80, 80}).gameObject().AddComponent<Engine::UI::Image>();
        toggle->icon->SetRaycastTarget(false);
        toggle->smallIcon = Element("Small", &track.gameObject(), {40, 40}).gameObject().AddComponent<Engine::UI::Image>();
        // Two separate sprites, though they look alike: the tests compare which sprite is set, not
        // its pixels.
        toggle->onIcon = Engine::Sprite::Create(std::make_shared<Engine::Texture>(2, 2));
        toggle->offIcon = Engine::Sprite::Create(std::make_shared<Engine::Texture>(2, 2));
        toggle->activeColor = {0, 1, 0, 1};
        toggle->passiveColor = {0.5f, 0.5f, 0.5f, 1};
        toggle->enabledPosition = {50, 0};
        toggle->disablePosition = {-50, 0};
    }
    glm::vec2 Knob() const { return RectTransform::Of(toggle->icon->gameObject()).anchoredPosition(); }
    void TapSwitch() {
        // The middle of the 1080 x 1920 screen, where the switch sits.
        Engine::PointerScript(harness.world().input()).Tap({540, 960});
        harness.Step();
    }

    ZuToggle* toggle = nullptr;
    // The values handed to the callback, in order, so a test sees how often it ran as well as what
    // it was told.
    std::vector<bool> calls;
};

TEST_F(ToggleTest, SetupShowsAStateAtOnceAndTellsNoOne) {
    toggle->Setup(true, [this](bool v) { calls.push_back(v); });
    EXPECT_TRUE(toggle->value);
    // No frame has run since Setup, so the knob must have been placed directly, without a slide.
    EXPECT_EQ(Knob(), toggle->enabledPosition);
    EXPECT_EQ(toggle->icon->color(), toggle->activeColor);
    EXPECT_EQ(toggle->smallIcon->sprite(), toggle->onIcon);
    toggle->Setup(false, [this](bool v) { calls.push_back(v); });
    EXPECT_EQ(Knob(), toggle->disablePosition);
    EXPECT_EQ(toggle->icon->color(), toggle->passiveColor);
    EXPECT_EQ(toggle->smallIcon->sprite(), toggle->offIcon);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ToggleTest, ATapOnASwitchThatIsOffTurnsItOnAndSlidesTheKnob) {
    toggle->Setup(false, [this](bool v) { calls.push_back(v); });
    TapSwitch();
    // Callback, value, colour and icon change with the tap itself; only the knob takes time.
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(toggle->value);
    EXPECT_EQ(toggle->icon->color(), toggle->activeColor);
    EXPECT_EQ(toggle->smallIcon->sprite(), toggle->onIcon);

    // Halfway through 0.4 s of InOutBack, in real time.
    Engine::Time::SetTimeScale(0.0f);
    harness.RunFor(0.2);
    // InOutBack gives 0.5 at half time, so the knob is expected at -50 + 100 * 0.5 = 0, midway
    // between its two ends.
    const float expected = -50.0f + 100.0f * Engine::EaseValue(Engine::Ease::InOutBack, 0.2f / 0.4f);
    EXPECT_NEAR(Knob().x, expected, 5.0f);
    // Together with the 0.2 s above this makes 0.45 s, just past the end of the slide.
    harness.RunFor(0.25);
    EXPECT_EQ(Knob(), toggle->enabledPosition);

    TapSwitch();
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    harness.RunFor(0.45);
    EXPECT_EQ(Knob(), toggle->disablePosition);
}

TEST_F(ToggleTest, ANewTapTurnsTheKnobBackFromWhereItIs) {
    // Setup is given an empty callback here, and the taps that follow have to cope with it.
    toggle->Setup(false, {});
    TapSwitch();
    harness.RunFor(0.1);
    // The position in mid-slide, from which the way back has to start.
    const float reached = Knob().x;
    TapSwitch();
    harness.Step();
    EXPECT_LT(std::abs(Knob().x - reached), 20.0f);  // no jump to either end
    harness.RunFor(0.45);
    EXPECT_EQ(Knob(), toggle->disablePosition);
}

TEST_F(WidgetTest, AnIncrementTextShowsEveryWholeNumberOnTheWay) {
    RectTransform& rect = Element("Score");
    auto* counter = rect.gameObject().AddComponent<IncrementText>();
    counter->myText = rect.gameObject().AddComponent<Engine::UI::Text>();
    counter->duration = 1.0f;
    // Linear keeps each number on screen for about 0.1 s, long enough that no frame can step over
    // one.
    counter->ease = Engine::Ease::Linear;
    counter->before = "x";
    counter->after = " pts";
    counter->SetValue(0.0f, 10.0f);

    std::vector<std::string> seen;
    for (int frame = 0; frame < 80; ++frame) {
        harness.Step();
        // Keeps a text only when it changes. The list then has to be exactly 0 to 10, so a skipped
        // number, a step back or a fraction would show.
        if (seen.empty() || seen.back() != counter->myText->text()) seen.push_back(counter->myText->text());
    }
    std::vector<std::string> expected;
    for (int n = 0; n <= 10; ++n) expected.push_back(fmt::format("x{} pts", n));
    EXPECT_EQ(seen, expected);
}

TEST_F(WidgetTest, AnIncrementTextRestartedMidwayDropsTheFirstCount) {
    RectTransform& rect = Element("Score");
    auto* counter = rect.gameObject().AddComponent<IncrementText>();
    counter->myText = rect.gameObject().AddComponent<Engine::UI::Text>();
    counter->duration = 0.5f;
    counter->SetValue(0.0f, 100.0f);
    harness.RunFor(0.2);
    // Replaces a count that is still running. If the first went on, it would reach 100 within the
    // wait below and overwrite the 6.
    counter->SetValue(5.0f, 6.0f);
    harness.RunFor(1.0);
    EXPECT_EQ(counter->myText->text(), "6");
}

TEST_F(WidgetTest, ASafeAreaAnchorsItsPanelToTheSafeRectangle) {
    // Leaves 96 free at the bottom and 132 at the top. The anchors are these edges over the screen
    // height: 96 / 1920 = 0.05 and (1920 - 132) / 1920 = 0.93125.
    Engine::UI::SafeArea::Set({0.0f, 96.0f, 1080.0f, 1920.0f - 96.0f - 132.0f});
    harness.world().BeginConstruction();
    RectTransform& rect = Element("Frame");
    auto* fit = rect.gameObject().AddComponent<SafeArea>();
    harness.world().EndConstruction();
    EXPECT_EQ(fit->rectTransform, &rect);
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0.0f, 0.05f));
    EXPECT_NEAR(rect.anchorMax().y, 1.0f - 132.0f / 1920.0f, 1e-6f);
    EXPECT_EQ(rect.anchorMax().x, 1.0f);

    // Only once: a later change of the safe area is not followed.
    Engine::UI::SafeArea::Reset();
    // Hiding and showing the panel gives the component a chance to fit again; if it did, the lower
    // anchor would go back to 0.
    rect.gameObject().SetActive(false);
    rect.gameObject().SetActive(true);
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0.0f, 0.05f));
}

TEST_F(WidgetTest, ASafeAreaOnAnInactivePanelWaitsUntilItIsShown) {
    RectTransform& rect = Element("Frame");
    rect.gameObject().SetActive(false);
    rect.gameObject().AddComponent<SafeArea>();
    // Set after the component was added but before the panel is shown. A fit made too early would
    // have used the full screen; the right one gives 54 / 1080 = 0.05 and (54 + 972) / 1080 =
    // 0.95.
    Engine::UI::SafeArea::Set({54.0f, 0.0f, 972.0f, 1920.0f});
    rect.gameObject().SetActive(true);
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0.05f, 0.0f));
    EXPECT_EQ(rect.anchorMax(), glm::vec2(0.95f, 1.0f));
}

class TabGroupTest : public WidgetTest {
protected:
    // Three tabs; the bar wakes when the construction ends.
    void Build() {
        // Holds the tab group back until its list is filled; it picks its first tab when it wakes
        // and needs the pages and buttons by then.
        harness.world().BeginConstruction();
        RectTransform& bar = Element("Tabs", nullptr, {1080, 1920});
        group = bar.gameObject().AddComponent<TabGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            tabButtonList tab;
            tab.TabPanel = &Element("Page" + n, &bar.gameObject(), {1080, 1500}).gameObject();
            RectTransform& button = Element("Tab" + n, &bar.gameObject());
            button.gameObject().AddComponent<Engine::UI::Button>();
            tab.Button = &button.gameObject();
            // A child of the button, not of the page, so the highlight can be switched apart from
            // the page.
            tab.ActiveButton = &Element("Highlight" + n, &button.gameObject()).gameObject();
            group->tabButtons.push_back(tab);
        }
        harness.world().EndConstruction();
    }
    GameObject& Page(int i) const { return *group->tabButtons[static_cast<std::size_t>(i)].TabPanel; }
    float PageX(int i) const { return RectTransform::Of(Page(i)).anchoredPosition().x; }
    // The button of the current tab is not interactable, so a false here marks the tab that is
    // selected.
    bool Selectable(int i) const {
        return group->tabButtons[static_cast<std::size_t>(i)].Button->GetComponent<Engine::UI::Button>()->interactable();
    }
    // Which tabs show their page and highlight.
    std::string Showing() const {
        std::string out;
        for (const tabButtonList& tab : group->tabButtons)
            out += tab.TabPanel->activeSelf() && tab.ActiveButton->activeSelf() ? '1' : '0';
        return out;
    }

    TabGroup* group = nullptr;
};

TEST_F(TabGroupTest, TheSecondTabIsSelectedAtStartAndSlidesInFromTheRight) {
    Build();
    EXPECT_EQ(Showing(), "010");
    EXPECT_EQ(group->currentPanelIndex, 1);
    EXPECT_TRUE(Selectable(0));
    EXPECT_FALSE(Selectable(1));
    harness.Step();
    // One frame into the slide the page is still more than 1000 to the right of its resting place
    // at 0.
    EXPECT_GT(PageX(1), 1000.0f);
    harness.RunFor(group->fadeTime + 0.05);
    EXPECT_EQ(PageX(1), 0.0f);
}

TEST_F(TabGroupTest, PagesSlideInFromTheSideOfTheirTab) {
    Build();
    // Lets the opening slide of tab 1 finish, so that the first case starts from a page at rest.
    harness.RunFor(1.0);
    struct Case {
        int tab;
        bool fromRight;
    };
    // Right of the current page: from the right; left or the same: from the left.
    for (const Case& c : {Case{2, true}, Case{0, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.tab);
        // Called directly, because the third case selects tab 0 again, whose button cannot be
        // pressed by then. Starting at tab 1, the steps are 1 to 2, 2 to 0, 0 to 0 and 0 to 1.
        group->ActiveButtonControl(c.tab);
        std::string expected = "000";
        expected[static_cast<std::size_t>(c.tab)] = '1';
        EXPECT_EQ(Showing(), expected);
        EXPECT_FALSE(Selectable(c.tab));
        harness.Step();
        // The sign tells the side and the next check the distance, so a page that simply appears
        // in place fails.
        EXPECT_EQ(PageX(c.tab) > 0.0f, c.fromRight);
        EXPECT_GT(std::abs(PageX(c.tab)), 1000.0f);
        harness.RunFor(group->fadeTime + 0.05);
        EXPECT_EQ(PageX(c.tab), 0.0f);
        EXPECT_EQ(group->currentPanelIndex, c.tab);
    }
}

TEST_F(WidgetTest, EdgeSettersMoveOneEdgeAndKeepTheOthers) {
    struct Case {
        const char* edge;
        // The four setters share one signature, so a single loop can run them all.
        void (*set)(RectTransform&, float);
        glm::vec2 offsetMin;
        glm::vec2 offsetMax;
    };
    const Case cases[] = {
        {"left", &RectTransformExtensions::SetLeft, {30, 10}, {-20, -40}},
        {"right", &RectTransformExtensions::SetRight, {10, 10}, {-30, -40}},
        {"top", &RectTransformExtensions::SetTop, {10, 10}, {-20, -30}},
        {"bottom", &RectTransformExtensions::SetBottom, {10, 30}, {-20, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        RectTransform& rect = Element(c.edge);
        // Stretched to the parent's corners, so the offsets are distances from its edges.
        // offsetMax counts inwards as negative, which is why SetRight and SetTop with 30 store
        // -30.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({10, 10});
        rect.SetOffsetMax({-20, -40});
        c.set(rect, 30.0f);
        EXPECT_EQ(rect.offsetMin(), c.offsetMin);
        EXPECT_EQ(rect.offsetMax(), c.offsetMax);
    }
}

TEST_F(WidgetTest, AFillPanelSetsItsBar) {
    RectTransform& rect = Element("Bar");
    auto* panel = rect.gameObject().AddComponent<Zu::Utility::FillPanel>();
    panel->fillImage = rect.gameObject().AddComponent<Engine::UI::Image>();
    // The image is made a filled one first, the type that fillAmount belongs to.
    panel->fillImage->SetType(Engine::UI::Image::Type::Filled);
    panel->SetFill(0.25f);
    EXPECT_EQ(panel->fillImage->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace TwirlTests
