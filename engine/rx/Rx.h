#pragma once
#include <cstdint>

#include "engine/rx/InlineFunction.h"
#include "engine/rx/Owner.h"
#include "engine/rx/Subscription.h"

namespace Engine {

class Collider;

// Which clock a timer counts on. Scaled game time stops while the time
// scale is 0; unscaled time follows the frames.
enum class TimeBase : std::int32_t { Scaled = 0, Unscaled = 1 };

// Timers and streams of the current World (one must exist), each tied to an
// Owner. Timers
// and per-frame streams are delivered by the Scheduler between Update and
// the tweens (see Scheduler for the order).
//
// Intervals deliver every tick that has fallen due, several in one frame
// when the period is shorter than the frame: tick k comes at start + k x
// period whatever the frame rate, so 64 ticks of 0.0025 s take 0.16 s of
// game time (the board's start fill relies on this to finish well before the
// level's first timers), and a run is the same at any frame rate.
class Rx {
public:
    static constexpr int kForever = -1;

    // Callbacks are kept in place when their captures fit (see
    // InlineFunction), so the timers and streams of steady play allocate
    // nothing.
    using Action = InlineFunction<void()>;
    using TriggerFilter = InlineFunction<bool(Collider&)>;
    using TriggerAction = InlineFunction<void(Collider&)>;

    // Runs action once, `seconds` after now (0 or less: in the next pass).
    static Subscription Timer(double seconds, Owner owner, Action action, TimeBase base = TimeBase::Scaled);
    // Runs action every `period` seconds, the first tick one period after
    // now, `count` times (kForever: until ended). A period of 0 or less, or
    // a count of 0, makes an ended subscription.
    static Subscription Interval(double period, int count, Owner owner, Action action,
                                 TimeBase base = TimeBase::Scaled);
    // Runs action once in every Scheduler pass, from the next pass on
    // (the same frame when made before the timers ran), whatever the
    // time scale.
    static Subscription EveryUpdate(Owner owner, Action action);

    // Trigger entries of `collider` (see Collider for when a pair enters),
    // passed to action when filter (if set) accepts the other collider.
    // These come as the physics step reports them, inside the fixed step,
    // not in the Scheduler pass (the trigger's pair is fresh then). A
    // destroyed collider reports nothing more; the subscription itself ends
    // with its owner or Dispose.
    static Subscription OnTriggerEnter(Collider& collider, Owner owner, TriggerFilter filter, TriggerAction action);
};

}  // namespace Engine
