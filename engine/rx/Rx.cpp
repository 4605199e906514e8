/*
 * Passes each request on to the Scheduler of the current World, which keeps the subscription and
 * returns its handle.
 */
#include "engine/rx/Rx.h"

#include "engine/core/World.h"
#include "engine/rx/Scheduler.h"

namespace Engine {

namespace {

Scheduler& Current() { return World::Current().scheduler(); }

}  // namespace

Subscription Rx::Timer(double seconds, Owner owner, Action action, TimeBase base) {
    // A one-shot is a timer with a count of 1, so its zero period never schedules a second tick.
    return Current().AddTimer(seconds, 0.0, 1, std::move(owner), std::move(action), base);
}

Subscription Rx::Interval(double period, int count, Owner owner, Action action, TimeBase base) {
    // With kForever, a zero period would leave the next tick due at once, and RunDue would keep
    // looping.
    if (period <= 0.0 || count == 0) return {};
    return Current().AddTimer(period, period, count, std::move(owner), std::move(action), base);
}

Subscription Rx::EveryUpdate(Owner owner, Action action) {
    return Current().AddFrame(std::move(owner), std::move(action));
}

Subscription Rx::OnTriggerEnter(Collider& collider, Owner owner, TriggerFilter filter, TriggerAction action) {
    return Current().AddTrigger(collider, std::move(owner), std::move(filter), std::move(action));
}

}  // namespace Engine
