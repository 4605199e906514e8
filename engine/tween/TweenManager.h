#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/SlotPool.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Sequence;

// Owns and runs the tweens of one World (see Tween for their life).
//
// Update runs the tweens in game and unscaled time once per frame, after
// the timers; FixedUpdate runs the physics tweens once per fixed step. Each
// pass goes through its tweens in creation order, so callbacks come in a
// fixed order. Tweens made during a pass wait for the next one; tweens
// killed during a pass are skipped at once.
//
// Slots are pooled and reused, so a running tween costs no allocation per
// frame; creating one may allocate (its callbacks, a new slot block).
class TweenManager {
public:
    explicit TweenManager(const Time::Clock& clock);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update();
    void FixedUpdate();

    // Tweens waiting or running (children of sequences included).
    std::size_t ActiveCount() const { return activeCount_; }
    // Room for `count` more tweens at once than hold a slot now, so that
    // creating them takes no new slot block.
    void Reserve(std::size_t count);

    // The factory behind Tweens: a fresh tween of `kind` towards `end`.
    // param0 and param1 are the punch's vibrato and elasticity, or the
    // jump's power and number of jumps.
    Tween Create(TweenKind kind, const glm::vec4& end, float duration, TweenSetter setter, TweenGetter getter,
                 float param0 = 0.0f, float param1 = 0.0f);

private:
    friend class Tween;
    friend class Sequence;
    friend class Tweens;

    using Slot = TweenSlot;

    Slot* Find(const Tween& handle);
    const Slot* Find(const Tween& handle) const;
    double Now(const Slot& slot) const;
    // Moves a tween to another time base, keeping the time it has run.
    void Rebase(Slot& slot, bool unscaled, bool physics);

    void Run(bool physics);
    // Brings a tween to `local` seconds after its creation (or its place in
    // a sequence); false once it is over.
    bool Advance(std::uint32_t index, double local);
    void Start(Slot& slot);
    float Eased(const Slot& slot, float progress) const;
    void Apply(Slot& slot, float progress);
    void Finish(std::uint32_t index);
    void CompleteNow(std::uint32_t index);
    void Kill(std::uint32_t index, bool complete);
    // Ends a tween (and its children) without touching values or callbacks.
    void End(std::uint32_t index);
    void MarkDone(Slot& slot);
    void Release(std::uint32_t index);
    void Sweep();

    bool Add(const Tween& sequence, float at, const Tween& child);
    bool Alive(const Slot& slot) const;
    float SpeedDuration(const Slot& slot, const glm::vec4& start) const;

    const Time::Clock& clock_;
    SlotPool<Slot> slots_;
    std::vector<std::uint32_t> order_;  // top-level tweens, creation order
    std::size_t activeCount_ = 0;
    bool sweepDue_ = false;
};

}  // namespace Engine
