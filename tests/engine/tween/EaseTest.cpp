/*
 * Runs a common set of checks on each listed easing function, then checks particular curves
 * against known numbers. The common checks are parameterized over one table and cover end points,
 * clamping, range and names. Range questions are answered by sampling a curve densely and keeping
 * its lowest and highest value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

// The parameterized tests see only what is listed here, so a new easing function must be added to
// be covered.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

struct Range {
    // Inverted start values, so the first sample sets both ends.
    float min = 1e9f;
    float max = -1e9f;
};

Range Sample(Ease ease, float overshoot = kDefaultOvershoot) {
    Range r;
    // 1001 samples, with both 0 and 1 among them.
    for (int i = 0; i <= 1000; ++i) {
        const float v = EaseValue(ease, i / 1000.0f, overshoot);
        r.min = std::min(r.min, v);
        r.max = std::max(r.max, v);
    }
    return r;
}

// The result becomes part of the test's name, which googletest limits to letters, digits and
// underscores and requires to be unique.
std::string Name(const testing::TestParamInfo<Ease>& info) { return std::string(EaseName(info.param)); }

}  // namespace

class EveryEase : public testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
    EXPECT_EQ(EaseValue(GetParam(), 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam(), 1.0f), 1.0f);
}

TEST_P(EveryEase, ClampsProgressOutsideZeroToOne) {
    EXPECT_EQ(EaseValue(GetParam(), -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam(), 1.5f), 1.0f);
}

TEST_P(EveryEase, OnlyBackAndElasticLeaveZeroToOne) {
    const std::string name(EaseName(GetParam()));
    // The family is read from the name, so the choice of check depends on EaseName. A real
    // overshoot must pass 1 %, while the other curves are allowed only rounding error.
    const bool overshoots = name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
    const Range r = Sample(GetParam());
    if (overshoots)
        EXPECT_TRUE(r.min < -0.01f || r.max > 1.01f) << "min " << r.min << " max " << r.max;
    else {
        EXPECT_GE(r.min, -1e-6f);
        EXPECT_LE(r.max, 1.0f + 1e-6f);
    }
}

TEST_P(EveryEase, NameRoundTrips) { EXPECT_EQ(ParseEase(EaseName(GetParam())), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, testing::ValuesIn(kAll), Name);

TEST(Ease, UnknownNameIsRejected) {
    // Starts with the valid name OutBack, so matching a prefix is not enough.
    EXPECT_FALSE(ParseEase("OutBackwards").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

TEST(Ease, OvershootsGoTheWayTheirNameSays) {
    struct Case {
        Ease ease;
        bool below;  // dips under 0
        bool above;  // rises over 1
    };
    const Case cases[] = {
        {Ease::InBack, true, false},    {Ease::OutBack, false, true},    {Ease::InOutBack, true, true},
        {Ease::InElastic, true, false}, {Ease::OutElastic, false, true}, {Ease::InOutElastic, true, true},
    };
    for (const Case& c : cases) {
        const Range r = Sample(c.ease);
        // Comparing with a flag checks both ways: the dip must be there when expected and absent
        // when not.
        EXPECT_EQ(r.min < -0.01f, c.below) << EaseName(c.ease) << " min " << r.min;
        EXPECT_EQ(r.max > 1.01f, c.above) << EaseName(c.ease) << " max " << r.max;
    }
}

TEST(Ease, KnownValuesOfTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // InOutQuint at 0.75 is 1 - 16 * 0.25^5 = 0.984375. OutBounce at 1 / 2.75 is the moment of the
    // first touch, where 7.5625 * t^2 is exactly 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InSine, 0.5f, 0.2928932f}, {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutElastic, 0.5f, 0.5f},  {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f) << EaseName(c.ease);
}

TEST(Ease, BackOvershootIsTunable) {
    // The default pulls about 10 % past the end; more overshoot, further.
    EXPECT_NEAR(Sample(Ease::OutBack).max, 1.0998f, 1e-3f);
    // The peak above 1 is 4s^3 / (27 (s + 1)^2) for overshoot s, about 0.51 for 5. With 0 the
    // curve is a plain cubic that never passes 1.
    EXPECT_GT(Sample(Ease::OutBack, 5.0f).max, 1.4f);
    EXPECT_LE(Sample(Ease::OutBack, 0.0f).max, 1.0f);
    EXPECT_LT(Sample(Ease::InBack, 5.0f).min, Sample(Ease::InBack).min);
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }
