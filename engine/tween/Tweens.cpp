/*
 * Wraps each property or user value in a getter and setter that speak glm::vec4 and hands them to
 * the current World's TweenManager. Transform tweens go through OfTransform, which joins an
 * accessor pair from below and ties the result to the GameObject. The To overloads pad or pack
 * their own type and set no target. No value is read here: the getter is stored for the start of
 * the tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

// Looked up on each call and not cached, so a tween goes to whichever World is current at that
// moment.
TweenManager& Manager() { return World::Current().tweens(); }

// Stores x, y, z, w, while the glm constructor in UnpackQuat takes w first. The identity packs to
// (0, 0, 0, 1) and unpacks from there as {1, 0, 0, 0}, so the two functions must change together.
glm::vec4 Pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat UnpackQuat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }

// A tween of one property of a transform, tied to its object so it never
// reaches a destroyed transform. get and set are captureless lambdas.
template <typename Get, typename Set>
Tween OfTransform(Transform& transform, TweenKind kind, const glm::vec4& end, float duration, Get get, Set set,
                  float param0 = 0.0f, float param1 = 0.0f) {
    // Both lambdas outlive this call and copy a raw pointer, which keeps nothing alive. The
    // SetTarget call below is what ends the tween with its object, so it must stay on this path.
    Transform* t = &transform;
    return Manager()
        .Create(
            kind, end, duration, [t, set](const glm::vec4& v) { set(*t, v); }, [t, get] { return get(*t); }, param0,
            param1)
        .SetTarget(transform.gameObject());
}

// The spare fourth component is zero here and in the ends built below, so a straight line leaves
// it at zero.
glm::vec4 Position(const Transform& t) { return glm::vec4(t.position(), 0.0f); }
glm::vec4 LocalPosition(const Transform& t) { return glm::vec4(t.localPosition(), 0.0f); }
glm::vec4 LocalScale(const Transform& t) { return glm::vec4(t.localScale(), 0.0f); }
glm::vec4 Rotation(const Transform& t) { return Pack(t.rotation()); }
glm::vec4 LocalRotation(const Transform& t) { return Pack(t.localRotation()); }
void SetPosition(Transform& t, const glm::vec4& v) { t.SetPosition(glm::vec3(v)); }
void SetLocalPosition(Transform& t, const glm::vec4& v) { t.SetLocalPosition(glm::vec3(v)); }
void SetLocalScale(Transform& t, const glm::vec4& v) { t.SetLocalScale(glm::vec3(v)); }
void SetRotation(Transform& t, const glm::vec4& v) { t.SetRotation(UnpackQuat(v)); }
void SetLocalRotation(Transform& t, const glm::vec4& v) { t.SetLocalRotation(UnpackQuat(v)); }

}  // namespace

Tween Tweens::Move(Transform& transform, const glm::vec3& target, float duration) {
    return OfTransform(transform, TweenKind::Lerp, glm::vec4(target, 0.0f), duration, Position, SetPosition);
}

Tween Tweens::LocalMove(Transform& transform, const glm::vec3& target, float duration) {
    return OfTransform(transform, TweenKind::Lerp, glm::vec4(target, 0.0f), duration, LocalPosition,
                       SetLocalPosition);
}

Tween Tweens::Scale(Transform& transform, const glm::vec3& target, float duration) {
    return OfTransform(transform, TweenKind::Lerp, glm::vec4(target, 0.0f), duration, LocalScale, SetLocalScale);
}

Tween Tweens::Rotate(Transform& transform, const glm::quat& target, float duration) {
    return OfTransform(transform, TweenKind::Slerp, Pack(target), duration, Rotation, SetRotation);
}

Tween Tweens::LocalRotate(Transform& transform, const glm::quat& target, float duration) {
    return OfTransform(transform, TweenKind::Slerp, Pack(target), duration, LocalRotation, SetLocalRotation);
}

Tween Tweens::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return OfTransform(transform, TweenKind::PunchAdd, glm::vec4(punch, 0.0f), duration, LocalScale, SetLocalScale,
                       static_cast<float>(vibrato), elasticity)
        .SetEase(Ease::Linear);
}

Tween Tweens::PunchRotation(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                            float elasticity) {
    return OfTransform(transform, TweenKind::PunchRotate, glm::vec4(punch, 0.0f), duration, LocalRotation,
                       SetLocalRotation, static_cast<float>(vibrato), elasticity)
        .SetEase(Ease::Linear);
}

Tween Tweens::Jump(Transform& transform, const glm::vec3& target, float power, int jumps, float duration) {
    // Negative counts become 0 and others pass unchanged: -2 gives 0.0, 3 gives 3.0. The power is
    // handed on unclamped.
    return OfTransform(transform, TweenKind::Jump, glm::vec4(target, 0.0f), duration, Position, SetPosition, power,
                       static_cast<float>(jumps > 0 ? jumps : 0));
}

// The float template in the header and the vec4 overload of To both end here.
Tween Tweens::Lerp(const glm::vec4& end, float duration, std::function<void(const glm::vec4&)> setter,
                   std::function<glm::vec4()> getter) {
    return Manager().Create(TweenKind::Lerp, end, duration, std::move(setter), std::move(getter));
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                 const glm::vec2& end, float duration) {
    return Manager().Create(
        TweenKind::Lerp, glm::vec4(end, 0.0f, 0.0f), duration,
        [set = std::move(setter)](const glm::vec4& v) { set(glm::vec2(v)); },
        [get = std::move(getter)] { return glm::vec4(get(), 0.0f, 0.0f); });
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 const glm::vec3& end, float duration) {
    return Manager().Create(
        TweenKind::Lerp, glm::vec4(end, 0.0f), duration,
        [set = std::move(setter)](const glm::vec4& v) { set(glm::vec3(v)); },
        [get = std::move(getter)] { return glm::vec4(get(), 0.0f); });
}

Tween Tweens::To(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                 const glm::vec4& end, float duration) {
    return Lerp(end, duration, std::move(setter), std::move(getter));
}

Tween Tweens::To(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                 const glm::quat& end, float duration) {
    return Manager().Create(
        TweenKind::Slerp, Pack(end), duration, [set = std::move(setter)](const glm::vec4& v) { set(UnpackQuat(v)); },
        [get = std::move(getter)] { return Pack(get()); });
}

Sequence Tweens::NewSequence() {
    // A sequence has no value of its own, hence the empty setter and getter. Linear replaces the
    // default ease, which would otherwise bend the timeline its children are placed on.
    return Sequence(Manager().Create(TweenKind::Sequence, glm::vec4(0.0f), 0.0f, {}, {}).SetEase(Ease::Linear));
}

}  // namespace Engine
