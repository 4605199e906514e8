#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Engine {

// How a tween turns progress into a value. Values travel as vec4: floats and
// vectors in the first components, quaternions as (x, y, z, w).
enum class TweenKind : std::int32_t {
    Lerp = 0,     // start .. end in a straight line
    Slerp,        // quaternion start .. end, the shorter way
    PunchAdd,     // rest (start) + punch (end) x decaying swing
    PunchRotate,  // rest (start) x rotation of punch (end) degrees x swing
    Jump,         // straight line start .. end plus arcs along world up
    Sequence,     // runs children on its timeline
    Empty,        // no value: a gap or a callback in a sequence
};

enum class TweenState : std::int32_t { Free = 0, Waiting, Running, Done };

using TweenGetter = std::function<glm::vec4()>;
using TweenSetter = std::function<void(const glm::vec4&)>;

// A child's place on a sequence's timeline.
struct TweenChild {
    std::uint32_t index = 0;
    float at = 0.0f;
};

// One tween's state, kept by TweenManager in a SlotPool. The fields every
// pass reads come first, so a running tween touches few cache lines.
struct TweenSlot {
    std::uint64_t serial = 0;
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Lerp;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false;
    bool physics = false;
    bool speedBased = false;
    bool hasTarget = false;
    bool inSequence = false;

    double created = 0.0;  // in the tween's own time base
    float delay = 0.0f;
    float duration = 0.0f;
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    float param0 = 0.0f;  // punch: vibrato; jump: power; slerp: arc angle
    float param1 = 0.0f;  // punch: elasticity; jump: jumps; slerp: 1 / sin(arc)

    std::weak_ptr<LifeToken> target;
    std::optional<AnimationCurve> curve;  // shares the authored curve's keys
    TweenSetter setter;
    std::function<void()> onUpdate;

    TweenGetter getter;
    std::function<void()> onComplete;
    std::vector<TweenChild> children;  // sequences only
    float lastAt = 0.0f;               // sequences: where the last Append went
};

}  // namespace Engine
