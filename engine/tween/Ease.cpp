/*
 * Maps linear progress to eased progress. Apart from Linear and InOutElastic, only the In form of
 * each family has a formula; EaseValue finds it by arithmetic on the enum value and mirrors it for
 * Out and InOut. The enum's order, that arithmetic and the name table must therefore change
 * together.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;

// Four parabolas that meet at height 1. The second spans 1/d to 2/d around 1.5/d: its lowest point
// is 0.75, and at either edge n * (0.5/d)^2 adds the missing 0.25.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Negative until t reaches s / (s + 1), about 0.63 for the default overshoot, and exactly 1 at t =
// 1 for any s.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

float InElastic(float t) {
    constexpr float period = 0.3f;
    // The quarter-period shift puts the sine at -1 when t = 1, so the result ends on 1. At t = 0 a
    // remainder of up to 2^-10 is left, which EaseValue's end checks hide.
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - period / 4.0f) * (2.0f * kPi) / period);
}

float InOutElastic(float t) {
    constexpr float period = 0.45f;
    const float u = 2.0f * t - 1.0f;
    const float wave = std::pow(2.0f, -10.0f * std::fabs(u)) * std::sin((u - period / 4.0f) * (2.0f * kPi) / period);
    // At u = 0 wave is -1, so both branches give 0.5 and the halves join without a jump.
    return u < 0.0f ? -0.5f * wave : 0.5f * wave + 1.0f;
}

// In-ease of a power family, mirrored for Out and InOut below.
float InPower(float t, int power) {
    float v = t;
    for (int i = 1; i < power; ++i) v *= t;
    return v;
}

float In(Ease family, float t, float overshoot) {
    switch (family) {
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::InQuad: return InPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::InElastic: return InElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    default: return t;
    }
}

// The families come in In, Out, InOut order after Linear.
Ease InOf(Ease ease) { return static_cast<Ease>((static_cast<int>(ease) - 1) / 3 * 3 + 1); }
// OutQuad is 5: (5 - 1) % 3 = 1 means Out, and InOf gives 4 / 3 * 3 + 1 = 4, InQuad. Linear, at 0,
// does not fit this scheme and must be handled before.
int VariantOf(Ease ease) { return (static_cast<int>(ease) - 1) % 3; }

// Indexed by the enum's value, so the order must match Ease exactly.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",      "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",   "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",       "OutCirc",
    "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic", "OutElastic",   "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // The ends are exact, whatever rounding the formulas carry.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::InOutElastic) return InOutElastic(t);
    const Ease in = InOf(ease);
    // Back's InOut overshoots as far as its In and Out halves do.
    const float s = (ease == Ease::InOutBack) ? overshoot * 1.525f : overshoot;
    switch (VariantOf(ease)) {
    case 0: return In(in, t, s);
    case 1: return 1.0f - In(in, 1.0f - t, s);
    default:
        // Each half runs the In curve at double speed and half height. InOutQuad at 0.75 gives 1 -
        // 0.5 * 0.5^2 = 0.875.
        return t < 0.5f ? 0.5f * In(in, 2.0f * t, s) : 1.0f - 0.5f * In(in, 2.0f - 2.0f * t, s);
    }
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge index here and so also gets the empty name.
    const auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace Engine
