/*
 * Carries out handle calls by looking the slot up in the current World's TweenManager each time.
 * The setters pass a small edit to Change, which runs it at once or drops it if the handle is
 * stale. The manager reads the edited fields on its later passes.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

TweenManager* Manager() { return World::HasCurrent() ? &World::Current().tweens() : nullptr; }

}  // namespace

bool Tween::IsActive() const {
    TweenManager* manager = Manager();
    return manager && manager->Find(*this);
}

void Tween::Kill(bool complete) const {
    if (TweenManager* manager = Manager(); manager && manager->Find(*this)) manager->Kill(index_, complete);
}

// The slot reference is used only during the edit, since a finished tween's slot can be reused.
template <typename Edit>
Tween Tween::Change(Edit&& edit) const {
    if (TweenManager* manager = Manager())
        if (TweenSlot* slot = manager->Find(*this)) edit(*manager, *slot);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Change([&](TweenManager&, TweenSlot& s) {
        s.ease = ease;
        s.overshoot = overshoot;
        // The manager prefers a curve to the named ease, so an earlier curve must be cleared for
        // this ease to count.
        s.curve.reset();
    });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return Change([&](TweenManager&, TweenSlot& s) { s.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    // Set this before adding the tween to a sequence: the sequence's length is computed from the
    // delay at that moment.
    return Change([&](TweenManager&, TweenSlot& s) { s.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    // Rebase shifts the creation time to keep the elapsed time: 2 s into the tween, with the new
    // clock at 30, created becomes 28.
    return Change([&](TweenManager& m, TweenSlot& s) { m.Rebase(s, unscaled, s.physics); });
}

Tween Tween::SetUpdateInPhysics(bool inPhysics) const {
    return Change([&](TweenManager& m, TweenSlot& s) { m.Rebase(s, s.unscaled, inPhysics); });
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return Change([&](TweenManager&, TweenSlot& s) {
        // Starting turns the speed into seconds (distance 10 at speed 4 gives 2.5), so a running
        // tween's duration must not be read as a speed again.
        if (s.state == TweenState::Waiting) s.speedBased = speedBased;
    });
}

Tween Tween::SetTarget(const GameObject& target) const {
    return Change([&](TweenManager&, TweenSlot& s) {
        s.target = target.LifeOf();
        // Tells a tween without a target from one whose target has expired; only the latter is
        // ended.
        s.hasTarget = true;
    });
}

Tween Tween::SetTarget(const Component& target) const {
    return Change([&](TweenManager&, TweenSlot& s) {
        s.target = target.LifeOf();
        s.hasTarget = true;
    });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Change([&](TweenManager&, TweenSlot& s) { s.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Called after the tween is marked done, so IsActive is already false inside the callback.
    return Change([&](TweenManager&, TweenSlot& s) { s.onComplete = std::move(callback); });
}

float Tween::Duration() const {
    const TweenManager* manager = Manager();
    const TweenSlot* slot = manager ? manager->Find(*this) : nullptr;
    // While speedBased is set, duration holds a speed, so 0 is returned until the tween starts or
    // joins a sequence.
    return slot && !slot->speedBased ? slot->duration : 0.0f;
}

}  // namespace Engine
