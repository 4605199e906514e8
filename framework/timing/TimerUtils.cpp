/*
 * Wraps the reactive one-shot and repeating timers, differing only in the owner passed along.
 * Without an object the owner is none, so an interval keeps ticking until its subscription ends,
 * and whatever its action captures must live that long.
 */
#include "framework/timing/TimerUtils.h"

#include "engine/core/GameObject.h"
#include "engine/rx/Rx.h"

namespace Zu::Utility {

using Engine::Owner;
using Engine::Rx;

Engine::Subscription TimerUtils::Delay(float second, std::function<void()> action) {
    return Rx::Timer(second, Owner::None(), std::move(action));
}

Engine::Subscription TimerUtils::Interval(float second, std::function<void()> action) {
    return Rx::Interval(second, Rx::kForever, Owner::None(), std::move(action));
}

Engine::Subscription TimerUtils::Delay(float second, std::function<void()> action, const Engine::GameObject& obj) {
    // Tying the timer to the object keeps the action from running after the object it works on is
    // destroyed.
    return Rx::Timer(second, Owner(obj), std::move(action));
}

Engine::Subscription TimerUtils::Interval(float second, std::function<void()> action,
                                          const Engine::GameObject& obj) {
    return Rx::Interval(second, Rx::kForever, Owner(obj), std::move(action));
}

}  // namespace Zu::Utility
