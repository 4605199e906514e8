/*
 * Evaluates curves built by the factories and from explicit keys, and compares them with values
 * worked out by hand. A key is given as time, value, incoming tangent and outgoing tangent, and
 * between two keys the expected values follow a cubic Hermite segment.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"

using namespace Engine;

TEST(AnimationCurve, LinearFollowsTheLine) {
    const AnimationCurve c = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 6.0f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEnds) {
    const AnimationCurve c = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_NEAR(c.Evaluate(0.001f), 0.0f, 1e-5f);
}

TEST(AnimationCurve, HoldsItsEndValuesOutsideTheKeys) {
    // The steep tangents of 5 would show at once if the curve were extended past its keys instead
    // of held. A curve without keys answers 0.
    const AnimationCurve c({{0.2f, 1.0f, 5.0f, 5.0f}, {0.8f, 3.0f, 5.0f, 5.0f}});
    EXPECT_EQ(c.Evaluate(-1.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(0.2f), 1.0f);
    EXPECT_EQ(c.Evaluate(0.8f), 3.0f);
    EXPECT_EQ(c.Evaluate(9.0f), 3.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, TangentsShapeEachSegment) {
    struct Case {
        float outTangent;  // leaving the first key
        float inTangent;   // arriving at the second key
        float at;
        float value;
    };
    // Keys (0, 0) and (1, 1); Hermite: h01(s) + h10(s) out + h11(s) in.
    const Case cases[] = {
        {1.0f, 1.0f, 0.3f, 0.3f},     // tangents of the chord: a straight line
        {0.0f, 2.0f, 0.5f, 0.25f},    // 0.5 + 0 - 0.125 * 2
        {2.0f, 0.0f, 0.5f, 0.75f},    // 0.5 + 0.125 * 2
        {0.0f, 0.0f, 0.25f, 0.15625f},
    };
    for (const Case& c : cases) {
        // The outer tangents, into the first key and out of the last, belong to no segment and
        // stay zero.
        const AnimationCurve curve({{0.0f, 0.0f, 0.0f, c.outTangent}, {1.0f, 1.0f, c.inTangent, 0.0f}});
        EXPECT_NEAR(curve.Evaluate(c.at), c.value, 1e-6f) << c.outTangent << " " << c.inTangent;
    }
}

TEST(AnimationCurve, TangentsAreScaledByTheSegmentLength) {
    // Slope 1 per unit time over a segment of length 2 is the chord.
    const AnimationCurve c({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 0.0f}});
    // Here s is 0.25, and the sum is 0.3125 + 0.140625 * 2 - 0.046875 * 2 = 0.5. Without the
    // factor 2 for the length it would be 0.40625.
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(1.5f), 1.5f, 1e-6f);
}

TEST(AnimationCurve, KeysMayComeInAnyOrder) {
    // The keys are given from last to first. In time order they form a tent from 0 up to 2 and
    // back, and with flat tangents the middle of each side is 1.
    const AnimationCurve c({{1.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 1.0f);
}
