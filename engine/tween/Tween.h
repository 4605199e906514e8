#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
class Component;
class GameObject;

// Handle of a tween in the current World, passed by value (a slot index and
// a serial number unique for the whole run). Make one with Tweens; keep it
// to kill or query the tween later. A default handle refers to nothing.
//
// Life of a tween: created -> waiting out its delay -> running -> complete,
// killed, or ended with its target. A tween created at game time T starts at
// T + delay and completes at T + delay + duration: it does not advance in
// the tween pass of the frame it was created in (that frame's time had
// already passed), and it completes in the first pass that reaches its end.
// Its start value is read when it starts, after the delay.
//
// Every call on a handle whose tween is over (or on a handle from another
// World, or after its slot went to a newer tween) does nothing, so killing a
// finished or killed tween is harmless and a stale handle never touches a
// newer tween.
//
// The setters return the handle, so they chain:
//   tween_ = Tweens::LocalMove(t, {0, 0, 0}, 0.35f).SetEase(Ease::OutSine);
// Change the settings right after creation; changing the time base later
// keeps the time elapsed so far.
class Tween {
public:
    Tween() = default;

    // True while waiting for its delay or running.
    bool IsActive() const;

    // Kill(): stops where the value stands; no callback runs.
    // Kill(true): jumps to the end value, runs the update callback and then
    // the completion callback, once each. For a sequence, its unfinished
    // children complete in order first.
    // A tween inside a sequence is run by the sequence: Kill on it does
    // nothing; kill the sequence.
    void Kill(bool complete = false) const;

    // Ease of the progress (default kDefaultEase; punches start Linear).
    // overshoot: how far Back pulls past its ends (kDefaultOvershoot).
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    // Progress eased by an authored curve evaluated at 0..1 (copied).
    Tween SetEase(const AnimationCurve& curve) const;
    // Seconds between creation and start.
    Tween SetDelay(float seconds) const;
    // Runs in unscaled (real) time: it keeps going while the time scale is 0.
    Tween SetUnscaledTime(bool unscaled = true) const;
    // Advances in each physics step (0.02 s of game time) instead of once
    // per frame. Physics tweens always run in game time.
    Tween SetUpdateInPhysics(bool inPhysics = true) const;
    // The duration given at creation is a speed (units per second; degrees
    // per second for rotations); the duration becomes distance / speed,
    // measured when the tween starts.
    Tween SetSpeedBased(bool speedBased = true) const;
    // Ties the tween to an object or a component: once it is destroyed the
    // tween ends silently, touching neither the value nor any callback.
    // Tweens of a Transform are tied to its GameObject already.
    Tween SetTarget(const GameObject& target) const;
    Tween SetTarget(const Component& target) const;
    // Runs after every change of the value.
    Tween OnUpdate(std::function<void()> callback) const;
    // Runs once when the tween reaches its end (or is killed with completion).
    Tween OnComplete(std::function<void()> callback) const;

    // Seconds from start to end, delay excluded (for a speed-based tween
    // known once it has started; 0 for an inactive handle).
    float Duration() const;

    bool operator==(const Tween& other) const = default;

private:
    friend class TweenManager;
    Tween(std::uint32_t index, std::uint64_t serial) : index_(index), serial_(serial) {}
    // Runs edit(manager, slot) if the handle refers to a live tween.
    template <typename Edit>
    Tween Change(Edit&& edit) const;

    std::uint32_t index_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace Engine
