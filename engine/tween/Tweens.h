#pragma once
#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

// Makes tweens in the current World's TweenManager (one must exist; handles
// are safe without one). Every tween here runs in
// scaled game time with kDefaultEase unless its handle says otherwise.
//
// Transform tweens are tied to the transform's GameObject: when it is
// destroyed the tween ends silently. Tweens through a getter and setter are
// tied to nothing; give them SetTarget when the setter reaches into an
// object that may die first.
class Tweens {
public:
    // World position.
    static Tween Move(Transform& transform, const glm::vec3& target, float duration);
    static Tween LocalMove(Transform& transform, const glm::vec3& target, float duration);
    // Local scale.
    static Tween Scale(Transform& transform, const glm::vec3& target, float duration);
    // World and local rotation, turning the shorter way (spherical).
    static Tween Rotate(Transform& transform, const glm::quat& target, float duration);
    static Tween LocalRotate(Transform& transform, const glm::quat& target, float duration);

    // Punch of the local scale by `punch` (added to the rest scale) or of the
    // local rotation by `punch` Euler degrees (applied on top of the rest
    // rotation). The value starts and ends exactly at its rest value, read
    // when the punch starts. It swings towards the punch and back `vibrato`
    // times (sin(2 pi vibrato t)) inside an envelope that decays linearly to
    // zero; elasticity scales the swings back past the rest value: 0 never
    // crosses it, 1 swings as far back as forward. Punches start with the
    // Linear ease (their envelope is their shape).
    static Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // Jump of the world position to `target`: the straight line from the
    // start to the target (eased like any tween) plus `jumps` arcs of height
    // `power` along world up, each arc a parabola over an equal share of the
    // time. Ends exactly on the target.
    static Tween Jump(Transform& transform, const glm::vec3& target, float power, int jumps, float duration);

    // Any value through a getter (read once, when the tween starts) and a
    // setter (called with each new value). Vectors and colours (RGBA as
    // vec4) move in a straight line; quaternions turn the shorter way.
    // A float's getter and setter are kept as they come: small lambdas take
    // no heap allocation.
    template <typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, float end, float duration) {
        return Lerp(
            glm::vec4(end, 0.0f, 0.0f, 0.0f), duration, [set = std::move(setter)](const glm::vec4& v) { set(v.x); },
            [get = std::move(getter)] { return glm::vec4(get(), 0.0f, 0.0f, 0.0f); });
    }
    static Tween To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& end, float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& end, float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& end, float duration);
    static Tween To(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                    const glm::quat& end, float duration);

    // An empty sequence to Append / Join / Insert into.
    static Sequence NewSequence();

private:
    static Tween Lerp(const glm::vec4& end, float duration, std::function<void(const glm::vec4&)> setter,
                      std::function<glm::vec4()> getter);
};

}  // namespace Engine
