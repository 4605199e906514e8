/*
 * Covers the timing and the interpolated values of single tweens. Most cases start a tween on a
 * transform or on a plain value behind a getter and setter, step the world to a chosen moment and
 * compare with a value worked out by hand. Frames of 1/64 s make many of those comparisons exact;
 * physics steps, rotations and computed durations need a tolerance. Stepping follows unscaled
 * time, so it goes on when a case sets the time scale to 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/time/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

namespace {

// A value reached through a getter and setter, with a log of the writes.
struct Box {
    float value = 0.0f;
    int writes = 0;
    // Both functions capture this, so the tween reads and writes this very Box and not a copy.
    Tween To(float end, float duration) {
        return Tweens::To([this] { return value; },
                          [this](float v) {
                              value = v;
                              ++writes;
                          },
                          end, duration);
    }
};

}  // namespace

using TweenTiming = TweenWorld;

TEST_F(TweenTiming, CompletesInTheFrameThatReachesItsEndExactlyOnTheTarget) {
    const Tween t = Tweens::LocalMove(transform, {3.0f, -1.0f, 0.5f}, 0.5f).SetEase(Ease::InOutBack);
    // 0.5 s is 32 frames. After 31 the tween is still short of its end; the 32nd must give the
    // target exactly, with no rounding left from the ease.
    Frames(31);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NE(transform.localPosition(), glm::vec3(3.0f, -1.0f, 0.5f));
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(transform.localPosition(), glm::vec3(3.0f, -1.0f, 0.5f));
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    Box box;
    box.To(1.0f, 1.0f);
    RunTo(0.5);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(box.value, 0.75f);
    RunTo(0.25 + 0.5);
    EXPECT_FLOAT_EQ(box.value, EaseValue(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTiming, EaseAndCurveShapeTheProgress) {
    Box linear, curved, backed;
    linear.To(8.0f, 1.0f).SetEase(Ease::Linear);
    // A curve that overshoots to 1.5 half-way and settles at 1.
    curved.To(2.0f, 1.0f).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}));
    backed.To(1.0f, 1.0f).SetEase(Ease::OutBack, 3.0f);
    RunTo(0.5);
    EXPECT_FLOAT_EQ(linear.value, 4.0f);
    // The curve gives 1.5 here, so the value is 2 * 1.5 = 3, beyond the end value: progress above
    // 1 is not clamped.
    EXPECT_FLOAT_EQ(curved.value, 3.0f);
    EXPECT_FLOAT_EQ(backed.value, EaseValue(Ease::OutBack, 0.5f, 3.0f));
    RunTo(1.0);
    EXPECT_EQ(curved.value, 2.0f);
}

TEST_F(TweenTiming, MadeDuringUpdateStartsCountingFromItsCreation) {
    // A component that starts a one-second tween in its first Update.
    struct Starter : Behaviour {
        Box* box = nullptr;
        Tween tween;
        void Update() override {
            // IsActive prevents a second start before the first write, and the write count
            // prevents a restart after completion.
            if (!tween.IsActive() && box->writes == 0) tween = box->To(1.0f, 1.0f).SetEase(Ease::Linear);
        }
    };
    Box box;
    object->AddComponent<Starter>()->box = &box;
    Frames(1);  // Start and the first Update
    // The clock after the first frame is the moment the tween was made. Had that frame's own 1/64
    // s been counted, the values below would be one frame ahead.
    const double created = world.clock().time;
    EXPECT_EQ(box.value, 0.0f);
    RunTo(created + 0.25);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    RunTo(created + 1.0 - kFrame);
    EXPECT_LT(box.value, 1.0f);
    RunTo(created + 1.0);
    EXPECT_EQ(box.value, 1.0f);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Box box;
    box.To(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    RunTo(0.25);
    EXPECT_EQ(box.writes, 1);  // started at progress 0
    EXPECT_EQ(box.value, 0.0f);
    Box late;
    const Tween t = late.To(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    late.value = 6.0f;  // moved during the delay: the tween starts from here
    RunTo(0.25 + 0.25 + 0.25);
    // Made at 0.25, it waits until 0.5 and is halfway at 0.75: 6 + (10 - 6) / 2 = 8. Starting from
    // the value at creation would give 5.
    EXPECT_FLOAT_EQ(late.value, 8.0f);
    // A tween's own duration leaves out its delay.
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
}

TEST_F(TweenTiming, ZeroDurationCompletesInTheNextPass) {
    Box box;
    int completions = 0;
    box.To(5.0f, 0.0f).OnComplete([&] { ++completions; });
    // Even with no duration, nothing is written at creation; the value and the callback come with
    // the next pass.
    EXPECT_EQ(box.value, 0.0f);
    Frames(1);
    EXPECT_EQ(box.value, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, TimeBaseDecidesWhatATimeScaleOfZeroStops) {
    struct Case {
        std::string name;
        bool unscaled;
        bool moves;
    };
    const Case cases[] = {{"game time", false, false}, {"unscaled", true, true}};
    for (const Case& c : cases) {
        Time::SetTimeScale(1.0f);
        Box box;
        box.To(1.0f, 0.5f).SetEase(Ease::Linear).SetUnscaledTime(c.unscaled);
        Time::SetTimeScale(0.0f);
        Frames(16);
        // 16 frames are 0.25 s, half the duration, so a moving value is exactly 0.5 and a stopped
        // one exactly 0.
        EXPECT_EQ(box.value == 0.5f, c.moves) << c.name << " " << box.value;
        EXPECT_EQ(box.value == 0.0f, !c.moves) << c.name;
    }
}

TEST_F(TweenTiming, PhysicsTweensMoveOnlyInFixedSteps) {
    Box physics;
    physics.To(1.0f, 0.2f).SetEase(Ease::Linear).SetUpdateInPhysics();
    Frames(1);  // 1/64 s: no fixed step has run yet
    EXPECT_EQ(physics.value, 0.0f);
    Frames(1);  // one step of 0.02 s
    // Two frames make 0.03125 s, which holds one step of 0.02 s: 0.02 / 0.2 = 0.1. Four frames
    // make 0.0625 s and hold three.
    EXPECT_NEAR(physics.value, 0.1f, 1e-5f);
    Frames(2);  // 4/64 s: three steps
    EXPECT_NEAR(physics.value, 0.3f, 1e-5f);
    // Stops after 13 frames, at about 0.203 s, by which time the tenth step has run.
    RunTo(0.2);
    EXPECT_NEAR(physics.value, 1.0f, 1e-6f);
    Time::SetTimeScale(0.0f);
    Box frozen;
    frozen.To(1.0f, 0.2f).SetUpdateInPhysics();
    Frames(10);
    EXPECT_EQ(frozen.value, 0.0f);
}

TEST_F(TweenTiming, SpeedBasedDurationIsDistanceOverSpeed) {
    transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // With SetSpeedBased the last argument is a speed: 5 units at 5 per second take 1 s. For the
    // rotation below it is degrees per second, and 90 / 60 gives 1.5 s.
    const Tween move = Tweens::LocalMove(transform, {1.0f, 5.0f, 0.0f}, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    const Tween turn = Tweens::LocalRotate(transform, Transform::FromEuler({0, 90, 0}), 60.0f).SetSpeedBased();
    Frames(1);
    EXPECT_FLOAT_EQ(move.Duration(), 1.0f);
    EXPECT_NEAR(turn.Duration(), 1.5f, 1e-4f);
    RunTo(1.0 - kFrame);
    EXPECT_TRUE(move.IsActive());
    RunTo(1.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(turn.IsActive());
    // The turn's computed duration may lie slightly above 1.5, so the margin lets one more frame
    // run.
    RunTo(1.5 + 1e-3);
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenTiming, OnUpdateRunsAfterEveryChangeAndOnCompleteOnce) {
    Box box;
    std::vector<float> seen;
    int completions = 0;
    box.To(1.0f, 0.25f).OnUpdate([&] { seen.push_back(box.value); }).OnComplete([&] {
        ++completions;
        EXPECT_EQ(box.value, 1.0f);
    });
    Frames(40);
    // 0.25 s is 16 frames. The final one also reports an update, and the other 24 add nothing.
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, CallbacksRunInCreationOrder) {
    std::string order;
    Box a, b, c;
    c.To(1.0f, 0.5f).OnComplete([&] { order += 'c'; });
    a.To(1.0f, 0.5f).OnComplete([&] { order += 'a'; });
    b.To(1.0f, 0.25f).OnComplete([&] { order += 'b'; });
    RunTo(0.5);
    // b ends first, at 0.25. The other two end in the same pass, where c comes before a because it
    // was made earlier.
    EXPECT_EQ(order, "bca");
}

TEST_F(TweenTiming, ACompletionMayStartTheNextTweenOfTheSameProperty) {
    // The candy pulse: each punch's completion starts the next one.
    int punches = 0;
    std::function<void()> pulse = [&] {
        ++punches;
        Tweens::PunchScale(transform, glm::vec3(0.1f), 0.25f, 6, 0.5f).OnComplete(pulse);
    };
    pulse();
    RunTo(1.0);
    // Punches start at 0, 0.25, 0.5, 0.75 and 1.0. If each restart lost a frame, the fifth would
    // come too late; it is the one still active.
    EXPECT_EQ(punches, 5);
    EXPECT_EQ(Active(), 1u);
}

using TweenValues = TweenWorld;

TEST_F(TweenValues, VectorsAndColoursMoveInAStraightLine) {
    glm::vec2 anchored{0.0f};
    glm::vec4 colour{1.0f, 0.0f, 0.0f, 1.0f};
    Tweens::To([&] { return anchored; }, [&](const glm::vec2& v) { anchored = v; }, glm::vec2(4.0f, -8.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, glm::vec4(0.0f, 1.0f, 0.0f, 0.0f),
               1.0f)
        .SetEase(Ease::Linear);
    Tweens::Scale(transform, glm::vec3(3.0f), 1.0f).SetEase(Ease::Linear);
    RunTo(0.25);
    EXPECT_EQ(anchored, glm::vec2(1.0f, -2.0f));
    // A quarter of the way, each channel moves on its own: red 1 to 0.75, green 0 to 0.25, alpha 1
    // to 0.75.
    EXPECT_EQ(colour, glm::vec4(0.75f, 0.25f, 0.0f, 0.75f));
    EXPECT_EQ(transform.localScale(), glm::vec3(1.5f));
}

TEST_F(TweenValues, RotationsTurnTheShorterWay) {
    // 270 degrees one way is 90 the other: half-way is -45, not 135.
    glm::quat q(1, 0, 0, 0);
    Tweens::To([&] { return q; }, [&](const glm::quat& v) { q = v; }, Transform::FromEuler({0, 270, 0}), 1.0f)
        .SetEase(Ease::Linear);
    RunTo(0.5);
    const glm::vec3 forward = q * glm::vec3(0, 0, 1);
    // Turning the forward axis and taking its angle from z towards x gives the signed yaw.
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), -45.0f, 1e-3f);
    RunTo(1.0);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(glm::dot(q, Transform::FromEuler({0, -90, 0}))), 1.0f, 1e-6f);
}

TEST_F(TweenValues, WorldMoveAndRotateFollowTheParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->transform().SetEulerAngles({0, 90, 0});
    transform.SetParent(&parent->transform(), false);
    // The targets are in world space. Under a parent that is shifted by 10 and turned by 90
    // degrees, writing them as local values would end elsewhere.
    Tweens::Move(transform, {0.0f, 2.0f, 0.0f}, 0.5f);
    Tweens::Rotate(transform, Transform::FromEuler({0, 0, 0}), 0.5f);
    RunTo(0.5);
    EXPECT_NEAR(glm::length(transform.position() - glm::vec3(0, 2, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(glm::dot(transform.rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}
