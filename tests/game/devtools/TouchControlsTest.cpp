/*
 * Drives the on-screen joystick and the swerve control with scripted pointer input and checks what
 * they announce on the event bus. TouchRig builds a canvas, an input area and the managers, lets
 * each test author its control, and connects an AxisLog to the start, movement and finish events.
 * A test boots the rig first, then moves the pointer and steps a frame so that the input is
 * handled. Pointer positions are in screen pixels, while the joystick works in canvas units, two
 * to a pixel.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/Joystick.h"
#include "devtools/SwerveInput.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/InputManager.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/events/Vector3Args.h"
#include "tests/support/Harness.h"
#include "tests/support/PointerScript.h"

namespace TwirlTests {
namespace {

using Zu::InputSystem::Joystick;
using Zu::InputSystem::SwerveInput;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::Vector3Args;

// Copies what each announcement carried (the swerve reuses its record).
struct AxisLog {
    struct Entry {
        char kind;  // 'S' start, 'M' movement, 'F' finish
        glm::vec2 axis;
    };
    std::vector<Entry> entries;

    void Add(char kind, EventArgs* args) {
        // The cast gives null both for a record of another type and for a raise without one, so
        // either fails the test.
        auto* v = dynamic_cast<Vector3Args*>(args);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->z, 0.0f);
        entries.push_back({kind, {v->x, v->y}});
    }
    void Start(EventArgs* args) { Add('S', args); }
    void Move(EventArgs* args) { Add('M', args); }
    void Finish(EventArgs* args) { Add('F', args); }
    // Only the movement entries, in the order they arrived, so tests can index them without
    // counting starts and finishes.
    std::vector<glm::vec2> Moves() const {
        std::vector<glm::vec2> out;
        for (const Entry& e : entries)
            if (e.kind == 'M') out.push_back(e.axis);
        return out;
    }
};

// A full-screen input area on a 1080 x 1920 canvas shown on a half-size
// screen (one pixel is two canvas units), with the control switched on by
// the input manager at start-up and its announcements logged.
template <typename Control>
class TouchRig : public ::testing::Test {
protected:
    void Boot(const std::function<void(Control&, Engine::GameObject& area)>& author) {
        // Screen resolution is global, so it is set before the canvas is built and put back by the
        // destructor.
        Engine::Screen::SetResolution(540, 960);
        harness.world().BeginConstruction();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        area = Engine::GameObject::Create("InputArea", &canvas->transform());
        Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(*area);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        // Starts switched off, so finding it on after Boot proves that the control was enabled at
        // start-up.
        area->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        control = area->AddComponent<Control>();
        // Called inside the construction bracket, so the control has its parts and settings before
        // the world starts running it.
        author(*control, *area);

        Engine::GameObject* managers = Engine::GameObject::Create("Managers");
        auto* hub = managers->AddComponent<Zu::Managers::MainManager>();
        auto* input = managers->AddComponent<Zu::Managers::InputManager>();
        // This link is how the input manager knows which control to switch on; the hub in turn is
        // given the input manager.
        input->controlSystem = control;
        hub->inputManager = input;
        harness.world().EndConstruction();

        auto& bus = *hub->EventManager();
        bus.Register(EventTypes::OnHoldStart, {&log, &AxisLog::Start}, false);
        bus.Register(EventTypes::OnHoldFinish, {&log, &AxisLog::Finish}, false);
        // Movement has a registration call of its own, unlike start and finish, which are
        // registered by event type.
        bus.RegisterOnStationary({&log, &AxisLog::Move}, false);
        harness.Step();
    }
    // Later tests in the same process would otherwise inherit the half-size screen.
    ~TouchRig() override { Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight); }

    // Returns a new PointerScript on the same input at each call, so a press and its release go
    // through different objects.
    Engine::PointerScript pointer() { return Engine::PointerScript(harness.world().input()); }

    Engine::Harness harness;
    Engine::GameObject* area = nullptr;
    Control* control = nullptr;
    AxisLog log;
};

class JoystickTest : public TouchRig<Joystick> {
protected:
    // Builds the base centred in the area and the knob as its child, so the knob's local position
    // is its offset from the joystick's centre. The range is left at its default, which the
    // figures below show to be 75 canvas units.
    void BootJoystick(bool moveable, bool animated = false) {
        Boot([&](Joystick& joystick, Engine::GameObject& inputArea) {
            Engine::GameObject* base = Engine::GameObject::Create("Base", &inputArea.transform());
            Engine::UI::RectTransform::Of(*base).SetSizeDelta({200, 200});
            // The base is kept out of raycasts, so the input area is what receives the touches.
            base->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
            joystick.background = base->AddComponent<Engine::UI::CanvasGroup>();
            Engine::GameObject* knob = Engine::GameObject::Create("Knob", &base->transform());
            Engine::UI::RectTransform::Of(*knob).SetSizeDelta({80, 80});
            joystick.handler = &knob->transform();
            joystick.moveable = moveable;
            joystick.animated = animated;
            // The animation test below waits 0.6 s to be past this.
            joystick.showDuration = 0.5f;
        });
    }
    Engine::GameObject& base() { return control->background->gameObject(); }
    glm::vec3 knobPosition() { return control->handler->localPosition(); }
};

TEST_F(JoystickTest, StartUpSwitchesTheInputAreaOnAndSwitchingOffHidesTheBase) {
    BootJoystick(false);
    EXPECT_TRUE(area->GetComponent<Engine::UI::Image>()->raycastTarget());
    EXPECT_TRUE(base().activeSelf());
    control->SetInput(false);
    EXPECT_FALSE(area->GetComponent<Engine::UI::Image>()->raycastTarget());
    EXPECT_FALSE(base().activeSelf());
    // The middle of the screen, well inside the area, so silence can only come from the control
    // being off.
    pointer().Press({270, 480});
    harness.Step();
    EXPECT_TRUE(log.entries.empty()) << "a switched-off area hears nothing";
}

TEST_F(JoystickTest, WithoutGraphicsTheBaseStaysInvisible) {
    Boot([](Joystick& joystick, Engine::GameObject& inputArea) {
        Engine::GameObject* base = Engine::GameObject::Create("Base", &inputArea.transform());
        joystick.background = base->AddComponent<Engine::UI::CanvasGroup>();
        joystick.handler = &Engine::GameObject::Create("Knob", &base->transform())->transform();
        // Wins over the animated flag set next to it: isAnimated() reports false and the alpha
        // stays 0.
        joystick.showGraphics = false;
        joystick.animated = true;
    });
    EXPECT_EQ(control->background->alpha(), 0.0f);
    EXPECT_FALSE(control->isAnimated());
    pointer().Press({270, 480});
    harness.RunFor(3.0);
    EXPECT_EQ(control->background->alpha(), 0.0f);
    EXPECT_EQ(base().transform().localScale(), glm::vec3(1)) << "no show animation";
    // Only the start is logged, since a finger held still for three seconds reports no movement.
    EXPECT_EQ(log.entries.size(), 1u) << "but the touch still counts";
}

TEST_F(JoystickTest, PressPutsTheCentreUnderTheFinger) {
    BootJoystick(false);
    // Doubled into canvas units this is (200, 400), which lies at (-340, -560) from the centre of
    // the area.
    pointer().Press({100, 200});  // canvas (200, 400)
    harness.Step();
    EXPECT_EQ(control->StartPoint(), glm::vec2(200, 400));
    EXPECT_TRUE(base().activeSelf());
    // The base is a child of the area's centre: 1080 x 1920 halved.
    EXPECT_EQ(base().transform().localPosition(), glm::vec3(200 - 540, 400 - 960, 0));
    EXPECT_EQ(knobPosition(), glm::vec3(0));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].kind, 'S');
    // The centre jumps to the finger, so a press alone has no offset to report.
    EXPECT_EQ(log.entries[0].axis, glm::vec2(0));
}

struct DragCase {
    const char* name;
    glm::vec2 fingerOffset;  // canvas units from the centre
    glm::vec2 axis;
};

// Inside the range the axis is the offset divided by 75, so (30, -45) gives (0.4, -0.6). Beyond it
// the length is held at 1 and the direction kept: (-300, -400) is 500 long and gives (-0.6, -0.8).
TEST_F(JoystickTest, DragReportsTheKnobOffsetOverTheRange) {
    const DragCase cases[] = {
        {"inside the range", {30, -45}, {0.4f, -0.6f}},
        {"on the range", {0, 75}, {0, 1}},
        {"twice the range", {150, 0}, {1, 0}},
        {"beyond on a diagonal", {-300, -400}, {-0.6f, -0.8f}},
    };
    BootJoystick(false);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the start, movement and finish of the previous case, so the count of one movement
        // below holds for each case.
        log.entries.clear();
        pointer().Press({270, 480});  // the screen's centre, canvas (540, 960)
        harness.Step();
        // Halved because the offsets are in canvas units and the pointer moves in pixels.
        pointer().Move(glm::vec2(270, 480) + c.fingerOffset * 0.5f);
        harness.Step();
        ASSERT_EQ(log.Moves().size(), 1u);
        EXPECT_NEAR(log.Moves()[0].x, c.axis.x, 1e-5f);
        EXPECT_NEAR(log.Moves()[0].y, c.axis.y, 1e-5f);
        // The knob follows the limited axis and not the finger, so it stays within 75 units of the
        // centre.
        EXPECT_NEAR(knobPosition().x, c.axis.x * 75, 1e-3f);
        EXPECT_NEAR(knobPosition().y, c.axis.y * 75, 1e-3f);
        EXPECT_EQ(control->StartPoint(), glm::vec2(540, 960)) << "a fixed joystick keeps its centre";
        pointer().Release(glm::vec2(270, 480) + c.fingerOffset * 0.5f);
        harness.Step();
        ASSERT_FALSE(log.entries.empty());
        EXPECT_EQ(log.entries.back().kind, 'F');
        EXPECT_EQ(log.entries.back().axis, glm::vec2(0));
        // Letting go clears the value that can be polled as well as announcing zero, so a reader
        // of either sees the stick at rest.
        EXPECT_EQ(control->InputData(), glm::vec2(0));
        EXPECT_FALSE(base().activeSelf());
    }
}

TEST_F(JoystickTest, MoveableCentreFollowsTheFingerAtTheRange) {
    BootJoystick(true);
    pointer().Press({270, 480});
    harness.Step();
    pointer().Move({270 + 75, 480});  // 150 canvas units to the right
    harness.Step();
    ASSERT_EQ(log.Moves().size(), 1u);
    EXPECT_EQ(log.Moves()[0], glm::vec2(1, 0));
    EXPECT_EQ(knobPosition(), glm::vec3(75, 0, 0));
    // The finger is 150 units out and the range is 75, so the centre is pulled along by the other
    // 75, to 615.
    EXPECT_EQ(control->StartPoint(), glm::vec2(540 + 75, 960));
    EXPECT_EQ(base().transform().localPosition(), glm::vec3(75, 0, 0));

    // Back inside the range the centre stays where it was dragged.
    pointer().Move({270 + 60, 480});
    harness.Step();
    EXPECT_EQ(control->StartPoint(), glm::vec2(615, 960));
    // The finger is at 540 + 120 = 660, which is 45 from the moved centre and gives 0.6. Measured
    // from the old centre, 120 would be past the range and give 1.
    EXPECT_NEAR(log.Moves().back().x, (660.0f - 615.0f) / 75.0f, 1e-5f);
}

TEST_F(JoystickTest, AnimatedBaseScalesAndFadesInRealTime) {
    BootJoystick(false, true);
    // An animated base is hidden by its scale while the object stays active; a plain one is
    // deactivated on release.
    EXPECT_EQ(base().transform().localScale(), glm::vec3(0));
    EXPECT_TRUE(base().activeSelf());
    Engine::Time::SetTimeScale(0.0f);  // the show runs in real time
    pointer().Press({270, 480});
    harness.RunFor(0.6);
    // With game time stopped, reaching full alpha and scale proves that the animation uses
    // unscaled time.
    EXPECT_NEAR(control->background->alpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(base().transform().localScale().x, 1.0f, 1e-5f);

    pointer().Release({270, 480});
    harness.Step();
    // Part way through the hide, so the alpha is strictly between 0 and 1. Another 0.4 s is enough
    // to finish it.
    harness.RunFor(0.2);  // a hide interrupts nothing but starts from where it is
    EXPECT_LT(control->background->alpha(), 1.0f);
    EXPECT_GT(control->background->alpha(), 0.0f);
    harness.RunFor(0.4);
    EXPECT_NEAR(control->background->alpha(), 0.0f, 1e-5f);
    EXPECT_NEAR(base().transform().localScale().x, 0.0f, 1e-5f);
}

class SwerveTest : public TouchRig<SwerveInput> {
protected:
    void BootSwerve(float sensitivity) {
        // The sensitivity is captured by value and set while the control is being built; the
        // swerve needs no parts beyond the area.
        Boot([sensitivity](SwerveInput& swerve, Engine::GameObject&) { swerve.sensitivity = sensitivity; });
    }
};

// A report is the pixels moved since the last drag, divided by the screen width and multiplied by
// the sensitivity: 135 / 540 x 2 = 0.5. Vertical movement is divided by the width as well, so -54
// gives -0.2; dividing by the height of 960 would give about -0.11.
TEST_F(SwerveTest, ReportsTheMovementSinceTheLastDragPerScreenWidth) {
    BootSwerve(2.0f);
    EXPECT_TRUE(area->GetComponent<Engine::UI::Image>()->raycastTarget());
    pointer().Press({100, 300});
    harness.Step();
    pointer().Move({100 + 135, 300});  // a quarter of the 540-pixel screen
    harness.Step();
    pointer().Move({100 + 135, 300 - 54});  // a tenth, downwards
    harness.Step();
    const Engine::PointerEventData still{{235, 246}, {100, 300}, {0, 0}};
    // Calls the handler directly with the position of the last drag. The result is zero although
    // the finger is far from where it was pressed, so the press point plays no part.
    control->OnDrag(still);
    pointer().Release({235, 246});
    harness.Step();

    // One start, three movements and one finish.
    ASSERT_EQ(log.entries.size(), 5u);
    EXPECT_EQ(log.entries[0].kind, 'S');
    EXPECT_EQ(log.entries[0].axis, glm::vec2(0));
    const std::vector<glm::vec2> moves = log.Moves();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_NEAR(moves[0].x, 0.5f, 1e-6f);
    EXPECT_EQ(moves[0].y, 0.0f);
    // The sideways 135 pixels were used up by the first report and must not show again.
    EXPECT_EQ(moves[1].x, 0.0f);
    EXPECT_NEAR(moves[1].y, -0.2f, 1e-6f);
    EXPECT_EQ(moves[2], glm::vec2(0)) << "no movement since the last drag";
    EXPECT_EQ(log.entries[4].kind, 'F');
    EXPECT_EQ(log.entries[4].axis, glm::vec2(0));
}

// Presses and moves as well, so neither a start nor a movement may get through once the input is
// off.
TEST_F(SwerveTest, SwitchedOffAreaHearsNothing) {
    BootSwerve(2.0f);
    control->SetInput(false);
    pointer().Press({100, 300});
    harness.Step();
    pointer().Move({200, 300});
    harness.Step();
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace TwirlTests
