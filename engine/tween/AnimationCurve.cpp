/*
 * Builds immutable keyframe curves and evaluates them by finding the two keys around a time and
 * blending their values and slopes. The constructor's sort is what lets Evaluate use a binary
 * search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // Stable, so keys with equal times keep the order given: the curve arrives at the first and
    // leaves from the last, which makes a step.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!keys.empty()) keys_ = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

const std::vector<Keyframe>& AnimationCurve::keys() const {
    static const std::vector<Keyframe> none;
    return keys_ ? *keys_ : none;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (!keys_) return 0.0f;
    const std::vector<Keyframe>& keys = *keys_;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave time strictly between the first and last key, so next is neither
    // begin nor end. As b.time > time >= a.time, span is above 0 even with duplicate times.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis; tangents are per unit time, so they scale by span.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
