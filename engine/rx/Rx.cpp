#include "engine/rx/Rx.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/rx/Scheduler.h"

namespace Engine {

namespace {

Scheduler& Current() { return World::Current().scheduler(); }

}  // namespace

Subscription Rx::Timer(double seconds, Owner owner, std::function<void()> action, TimeBase base) {
    return Current().AddTimer(seconds, 0.0, 1, std::move(owner), std::move(action), base);
}

Subscription Rx::Interval(double period, int count, Owner owner, std::function<void()> action, TimeBase base) {
    if (period <= 0.0 || count == 0) return {};
    return Current().AddTimer(period, period, count, std::move(owner), std::move(action), base);
}

Subscription Rx::EveryUpdate(Owner owner, std::function<void()> action) {
    return Current().AddFrame(std::move(owner), std::move(action));
}

Subscription Rx::OnTriggerEnter(Collider& collider, Owner owner, std::function<bool(Collider&)> filter,
                                std::function<void(Collider&)> action) {
    Scheduler& scheduler = Current();
    // The hook's release removes the listener, if the collider still exists.
    const Ref<Collider> source(&collider);
    auto id = std::make_shared<Collider::ListenerId>(0);
    const Subscription subscription = scheduler.AddHook(std::move(owner), [source, id] {
        if (Collider* c = source.Get()) c->RemoveTriggerEnterListener(*id);
    });
    *id = collider.AddTriggerEnterListener(
        [subscription, filter = std::move(filter), action = std::move(action)](Collider& other) {
            if (!World::Current().scheduler().Check(subscription)) return;
            if (!filter || filter(other)) action(other);
        });
    return subscription;
}

}  // namespace Engine
