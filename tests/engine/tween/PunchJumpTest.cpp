/*
 * Plays punch and jump tweens on a transform in very small frames and judges the shape of the
 * whole motion, not just its end. For punches, one component is recorded as offsets from rest and
 * then reduced to peak heights and counts. For jumps, the position is checked on every frame while
 * the height is followed for touch-downs. Both must finish exactly on their final value, with no
 * tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

namespace {

// What a punch did to one axis, relative to its rest value.
struct Swings {
    float maxForward = 0.0f;  // along the punch
    float maxBack = 0.0f;     // past rest, against it (positive)
    int forwardPeaks = 0;
    std::vector<float> peaks;
};

Swings Analyse(const std::vector<float>& offsets, float direction) {
    Swings s;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // Multiplying by the direction makes a negative punch look like a positive one, so forward
        // is above zero for both.
        const float v = offsets[i] * direction;
        s.maxForward = std::max(s.maxForward, v);
        s.maxBack = std::max(s.maxBack, -v);
        // A peak is at least as high as the sample before and strictly higher than the one after,
        // so a flat top counts once. The threshold ignores tiny ripples around rest.
        const bool peak = i > 0 && i + 1 < offsets.size() && v > 1e-4f && v >= offsets[i - 1] * direction &&
                          v > offsets[i + 1] * direction;
        if (peak) {
            ++s.forwardPeaks;
            s.peaks.push_back(v);
        }
    }
    return s;
}

}  // namespace

class TweenPunch : public TweenWorld {
protected:
    // Steps a punch in fine frames and records the offsets from rest.
    std::vector<float> Record(const Tween& tween, float seconds, float (*read)(const Transform&), float rest) {
        std::vector<float> offsets;
        // One second beyond the expected length bounds the loop if the tween fails to end.
        const double end = world.clock().time + seconds + 1.0;
        while (tween.IsActive() && world.clock().time < end) {
            // 1/1024 is a power of two and exact in binary, so the step itself carries no rounding
            // error.
            world.Frame(1.0f / 1024.0f);
            offsets.push_back(read(transform) - rest);
        }
        return offsets;
    }
    static float ScaleX(const Transform& t) { return t.localScale().x; }
    static float Yaw(const Transform& t) {
        // The angle is taken from where the forward axis points, and wraps at 180 degrees. A rest
        // of 30 with a punch of 90 stays within 120.
        const glm::vec3 f = t.localRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(TweenPunch, ScalePunchSwingsVibratoTimesAndEndsExactlyAtRest) {
    struct Case {
        float strength;
        int vibrato;
        float elasticity;
    };
    const Case cases[] = {{0.2f, 6, 1.0f}, {-0.45f, 6, 1.0f}, {0.1f, 6, 0.5f}, {1.0f, 3, 0.0f}, {0.5f, 10, 1.0f}};
    for (const Case& c : cases) {
        // The three axes differ, so a punch that mixed them up or returned to a uniform scale
        // would fail the comparison with rest.
        const glm::vec3 rest(1.5f, 2.0f, 0.5f);
        transform.SetLocalScale(rest);
        const Tween t = Tweens::PunchScale(transform, glm::vec3(c.strength), 0.5f, c.vibrato, c.elasticity);
        const Swings s = Analyse(Record(t, 0.5f, ScaleX, rest.x), c.strength > 0 ? 1.0f : -1.0f);
        const float size = std::fabs(c.strength);
        EXPECT_EQ(transform.localScale(), rest) << c.strength;
        EXPECT_EQ(s.forwardPeaks, c.vibrato) << c.strength;
        // Swings lose height from the start, so the first peak stays below the full strength.
        EXPECT_GT(s.maxForward, 0.8f * size) << c.strength;
        EXPECT_LE(s.maxForward, size) << c.strength;
        // Back swings are the forward ones scaled by elasticity.
        EXPECT_NEAR(s.maxBack, size * c.elasticity * (1.0f - 0.75f / c.vibrato), 0.05f * size) << c.strength;
        // Reading the peaks backwards, they must ascend.
        EXPECT_TRUE(std::is_sorted(s.peaks.rbegin(), s.peaks.rend())) << "peaks decay " << c.strength;
    }
}

TEST_F(TweenPunch, RotationPunchTurnsAboutTheRestRotationAndReturnsToIt) {
    const glm::quat rest = Transform::FromEuler({0, 30, 0});
    transform.SetLocalRotation(rest);
    const Tween t = Tweens::PunchRotation(transform, {0, 90, 0}, 1.0f, 6, 1.0f);
    const Swings s = Analyse(Record(t, 1.0f, Yaw, 30.0f), 1.0f);
    EXPECT_EQ(transform.localRotation(), rest);
    EXPECT_EQ(s.forwardPeaks, 6);
    EXPECT_GT(s.maxForward, 72.0f);
    EXPECT_GT(s.maxBack, 60.0f);
}

TEST_F(TweenPunch, KillWithCompletionSnapsBackToRest) {
    transform.SetLocalScale(glm::vec3(1));
    const Tween t = Tweens::PunchScale(transform, glm::vec3(0.3f), 0.35f, 6, 1.0f);
    Frames(3);
    // Without a visible offset here, the check after the kill would prove nothing.
    ASSERT_NE(transform.localScale(), glm::vec3(1));
    t.Kill(true);
    EXPECT_EQ(transform.localScale(), glm::vec3(1));
    // The next punch starts from rest again.
    Tweens::PunchScale(transform, glm::vec3(0.3f), 0.35f, 6, 1.0f);
    RunTo(1.0);
    EXPECT_EQ(transform.localScale(), glm::vec3(1));
}

using TweenJump = TweenWorld;

TEST_F(TweenJump, ArcsOfPowerHeightOverAStraightPathEndingOnTheTarget) {
    struct Case {
        float power;
        int jumps;
    };
    for (const Case& c : {Case{2.0f, 1}, Case{1.0f, 2}, Case{0.5f, 3}}) {
        const glm::vec3 from(1, 0, -1);
        const glm::vec3 to(3.7f, 0.0f, 2.3f);
        transform.SetPosition(from);
        // Linear easing ties progress to time, so the arcs are sampled evenly.
        const Tween t = Tweens::Jump(transform, to, c.power, c.jumps, 1.0f).SetEase(Ease::Linear);
        const glm::vec2 line = glm::normalize(glm::vec2(to.x - from.x, to.z - from.z));
        float highest = 0.0f;
        int landings = 0;
        float previous = 0.0f;
        bool rising = true;
        while (t.IsActive()) {
            world.Frame(1.0f / 1024.0f);
            const glm::vec3 p = transform.position();
            const glm::vec2 flat(p.x - from.x, p.z - from.z);
            // Horizontally on the line from start to target.
            EXPECT_NEAR(flat.x * line.y - flat.y * line.x, 0.0f, 1e-4f);
            EXPECT_GE(p.y, -1e-5f);
            highest = std::max(highest, p.y);
            if (rising && p.y < previous) rising = false;
            // A fall that turns into a rise is a touch-down between arcs. The last landing has no
            // rise after it, so three jumps count two.
            if (!rising && p.y > previous) {
                ++landings;
                rising = true;
            }
            previous = p.y;
        }
        EXPECT_EQ(transform.position(), to) << c.jumps;
        EXPECT_NEAR(highest, c.power, 1e-3f) << c.jumps;
        EXPECT_EQ(landings, c.jumps - 1) << "touch-downs between arcs";
    }
}

TEST_F(TweenJump, TheArcRidesOnTheLineBetweenDifferentHeights) {
    transform.SetPosition({0, 0, 0});
    Tweens::Jump(transform, {0, 4, 0}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    RunTo(0.5);
    // Halfway, the line from 0 to 4 is at 2 and the arc adds its full power of 1. With OutQuad
    // easing, half the time would already be three quarters of the way.
    EXPECT_FLOAT_EQ(transform.position().y, 2.0f + 1.0f);
    RunTo(1.0);
    EXPECT_EQ(transform.position(), glm::vec3(0, 4, 0));
}
