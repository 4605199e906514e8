#pragma once
#include <memory>
#include <vector>

namespace Engine {

// One key of an AnimationCurve: the value at a time, and the slopes
// (value per unit of time) arriving at and leaving the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// An authored curve: cubic Hermite segments between keyframes sorted by
// time. Before the first key it holds the first value, after the last key
// the last value; an empty curve answers 0. Used as an ease, it is evaluated
// at the tween's progress 0..1. A curve never changes once made, so copies
// share their keys: copying one (as every tween eased by it does) never
// allocates.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time here, so they may be given in any order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: a smooth S from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const;

private:
    std::shared_ptr<const std::vector<Keyframe>> keys_;  // null: no keys
};

}  // namespace Engine
