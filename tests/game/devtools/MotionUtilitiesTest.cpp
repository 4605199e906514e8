/*
 * Checks small motion and display components by stepping a harness to chosen game times and
 * comparing the transform or text with values worked out by hand. Frames last 1/60 s unless a test
 * feeds its own, and RunTo only moves forward, so the case tables list their times in rising
 * order. The last test wires a trigger to the event bus and counts the raises with a recorder.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "devtools/FPSText.h"
#include "devtools/RotateAnimation.h"
#include "devtools/SimpleRotator.h"
#include "devtools/SineMoveAnimation.h"
#include "devtools/ZuEventTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/Harness.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// Runs whole frames of 1/60 s until game time reaches t (to within a frame).
void RunTo(Engine::Harness& harness, double t) {
    while (Engine::Time::time() < t - 1e-6) harness.Step();
}

TEST(SimpleRotator, SpinsAboutItsOwnAxes) {
    Engine::Harness harness;
    Engine::GameObject* object = Engine::GameObject::Create("Spinner");
    object->transform().SetLocalEulerAngles({90, 0, 0});  // tipped over, so local and world axes differ
    // Local y in world space, taken before the spin. A turn about local y leaves it in place,
    // while a turn about world y would carry it round.
    const glm::vec3 axis = object->transform().up();
    auto* rotator = object->AddComponent<Zu::Utility::SimpleRotator>();
    rotator->rotationSpeed = {0, 90, 0};
    // 90 degrees a second for one second is a quarter turn.
    harness.RunFor(1.0);
    EXPECT_NEAR(glm::dot(object->transform().up(), axis), 1.0f, 1e-4f) << "turns about its local y";
    // A quarter turn about local y takes local x to local -z.
    const glm::vec3 expectedRight = -(glm::quat(Engine::Transform::FromEuler({90, 0, 0})) * glm::vec3(0, 0, 1));
    EXPECT_NEAR(glm::dot(object->transform().right(), expectedRight), 1.0f, 1e-4f);
}

TEST(RotateAnimation, FollowsItsCurveAlongTheCycleWhileEnabled) {
    Engine::Harness harness;
    harness.world().BeginConstruction();
    Engine::GameObject* object = Engine::GameObject::Create("Swing");
    auto* animation = object->AddComponent<RotateAnimation>();
    animation->speed = 0.5f;
    animation->offset = 0.5f;
    animation->to = {0, 80, 0};
    harness.world().EndConstruction();
    // At 2.0 the product is 1.25, so the cycle has wrapped once and the angle is 0.25 x 80 = 20.
    const struct {
        double time;
        float angle;  // frac((t + 0.5) x 0.5) x 80
    } cases[] = {{0.5, 40}, {1.0, 60}, {1.25, 70}, {2.0, 20}, {2.5, 40}};
    for (const auto& c : cases) {
        // RunTo's slack of 1e-6 keeps a sum of frame times that falls just short of the target
        // from costing an extra frame. The angle moves 40 degrees a second, 0.67 a frame, so being
        // one frame off would break the tolerance of 0.05.
        RunTo(harness, c.time);
        EXPECT_NEAR(object->transform().localEulerAngles().y, c.angle, 0.05f) << "at " << c.time;
    }
    animation->SetEnabled(false);
    const glm::quat stopped = object->transform().localRotation();
    harness.RunFor(0.5);
    EXPECT_EQ(object->transform().localRotation(), stopped);
    animation->SetEnabled(true);
    // The phase follows game time, including the half second spent disabled: (3.5 + 0.5) x 0.5 =
    // 2.0, whose fraction is 0. Leaving that half second out would give 0.75 x 80 = 60.
    RunTo(harness, 3.5);
    EXPECT_NEAR(object->transform().localEulerAngles().y, 0.0f, 0.05f) << "re-enabled, it runs again";
}

TEST(RotateAnimation, ClampsTheCurveToTheTwoRotations) {
    Engine::Harness harness;
    harness.world().BeginConstruction();
    Engine::GameObject* object = Engine::GameObject::Create("Swing");
    auto* animation = object->AddComponent<RotateAnimation>();
    animation->from = {0, 10, 0};
    animation->to = {0, 50, 0};
    animation->speed = 0.25f;
    // The curve is -1 + 4p. Unclamped, -0.75 would turn the object to 10 - 0.75 x 40 = -20 degrees
    // and 2.5 to 110.
    animation->ease = Engine::AnimationCurve::Linear(0, -1, 1, 3);  // below 0 early, above 1 late
    harness.world().EndConstruction();
    RunTo(harness, 0.25);  // p = 1/16: the curve says -0.75
    EXPECT_NEAR(object->transform().localEulerAngles().y, 10.0f, 0.05f);
    RunTo(harness, 3.5);  // p = 7/8: the curve says 2.5
    EXPECT_NEAR(object->transform().localEulerAngles().y, 50.0f, 0.05f);
}

TEST(SineMoveAnimation, TurnsAtTheEndsOfItsPath) {
    Engine::Harness harness;
    harness.world().BeginConstruction();
    Engine::GameObject* object = Engine::GameObject::Create("Bob");
    auto* animation = object->AddComponent<SineMoveAnimation>();
    animation->startPos = {1, 0, 0};
    animation->endPos = {1, 10, 0};
    harness.world().EndConstruction();
    // One way takes a second, so the object is back at the start at 2 and 4. The 2.5 at 2.25 s is
    // a quarter of the path in a quarter of that second, which fits an even speed; a cosine ease
    // would give about 1.46.
    const struct {
        double time;
        float y;
    } cases[] = {{0.5, 5}, {1, 10}, {1.5, 5}, {2, 0}, {2.25, 2.5f}, {3, 10}, {4, 0}, {5, 10}};
    for (const auto& c : cases) {
        RunTo(harness, c.time);
        EXPECT_NEAR(object->transform().localPosition().y, c.y, 1e-3f) << "at " << c.time;
        EXPECT_EQ(object->transform().localPosition().x, 1.0f);
    }
    animation->SetEnabled(false);
    const glm::vec3 stopped = object->transform().localPosition();
    // Unlike RotateAnimation, enabling it again does not resume it. Had it gone on from y = 10, it
    // would be at 5 half a second later.
    animation->SetEnabled(true);
    harness.RunFor(0.5);
    EXPECT_EQ(object->transform().localPosition(), stopped) << "a disable ends it for good";
}

class FPSTextTest : public ::testing::Test {
protected:
    FPSTextTest() {
        Engine::GameObject* object = Engine::GameObject::Create("FPS");
        text = object->AddComponent<Engine::UI::Text>();
        fps = object->AddComponent<Zu::Utility::FPSText>();
        fps->fpsText = text;
    }
    // Owns the world that the text and the counter live in; the two pointers below only refer into
    // it.
    Engine::Harness harness;
    Engine::UI::Text* text = nullptr;
    Zu::Utility::FPSText* fps = nullptr;
};

TEST_F(FPSTextTest, SettlesOnTheFrameRate) {
    // The smoothed time starts at 0 and moves a tenth of the way to the frame time each frame:
    // 1/600 s after one frame, hence 600.
    harness.Step();
    EXPECT_EQ(text->text(), "600") << "a tenth of the first frame time";
    harness.RunFor(2.0);
    // After 121 frames the smoothed time is still short by 0.9^121, about 3e-6 of it. That makes
    // 60.0002 frames a second, which is rounded up to 61.
    EXPECT_EQ(text->text(), "61") << "still rising towards the frame time";
    harness.RunFor(10.0);
    EXPECT_EQ(text->text(), "60");
    EXPECT_NEAR(fps->deltaTime, 1.0 / 60.0, 1e-9);
}

TEST_F(FPSTextTest, CountsRealFramesWhilePaused) {
    harness.RunFor(10.0);
    Engine::Time::SetTimeScale(0.0f);
    // Frames are fed by hand to make them 1/30 s long. With game time stopped, only unscaled time
    // can bring the figure from 60 down to 30, and 600 frames leave practically nothing of the old
    // average.
    for (int i = 0; i < 600; ++i) harness.world().Frame(1.0f / 30.0f);
    EXPECT_EQ(text->text(), "30");
}

TEST(ZuEventTrigger, RaisesItsAuthoredEventOnTheBus) {
    Engine::Harness harness;
    harness.world().BeginConstruction();
    auto* hub = Engine::GameObject::Create("Managers")->AddComponent<Zu::Managers::MainManager>();
    harness.world().EndConstruction();
    EventRecorder recorder(*hub->EventManager(), {EventTypes::LevelSuccess});

    auto* trigger = Engine::GameObject::Create("Trigger")->AddComponent<Zu::Utility::ZuEventTrigger>();
    // The trigger knows nothing of the bus; the listener is what connects them, so the raises
    // counted below come through myEvent.
    trigger->myEvent.AddListener([hub] { hub->EventManager()->InvokeEvent(EventTypes::LevelSuccess); });
    EXPECT_EQ(recorder.Count(EventTypes::LevelSuccess), 0) << "only when asked";
    trigger->Raise();
    trigger->Raise();
    EXPECT_EQ(recorder.Count(EventTypes::LevelSuccess), 2);
}

}  // namespace
}  // namespace TwirlTests
