/*
 * Holds each subscription in a slot of entries_, and lets the heaps, frames_ and the handles refer
 * to it by index and serial. Ending one only resets its slot; rows left in the queues no longer
 * match the serial and are dropped when reached. Update runs both heaps, then the per-frame
 * streams, and only then lets in what the callbacks added. Trigger streams skip the queues: the
 * collider's listener calls DeliverTrigger directly. Callbacks may add or end subscriptions, so
 * entries are looked up again after each call.
 */
#include "engine/rx/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {

// Unique across Worlds, like tween serials, so stale handles never match.
std::uint64_t g_nextSerial = 1;

// Room for the timers and streams a small game has at once, made with the
// world so that play does not grow the queues.
constexpr std::size_t kTimersAtOnce = 128;
constexpr std::size_t kStreamsAtOnce = 16;

// Heap order: the earliest time on top, ties by creation.
struct Later {
    template <typename Due>
    bool operator()(const Due& a, const Due& b) const {
        // The std heap functions keep the greatest element on top, so comparing with greater makes
        // a min-heap: of times 2.0 and 1.5, the 1.5 surfaces first.
        return a.time > b.time || (a.time == b.time && a.serial > b.serial);
    }
};

}  // namespace

Scheduler::Scheduler(const Time::Clock& clock) : clock_(clock) {
    entries_.reserve(kTimersAtOnce);
    free_.reserve(kTimersAtOnce);
    scaled_.reserve(kTimersAtOnce);
    unscaled_.reserve(kTimersAtOnce);
    pending_.reserve(kTimersAtOnce);
    frames_.reserve(kStreamsAtOnce);
}

void Scheduler::Update() {
    inPass_ = true;
    RunDue(scaled_, clock_.time);
    RunDue(unscaled_, clock_.unscaledTime);
    RunFrames();
    inPass_ = false;
    // Join runs no callbacks, so pending_ cannot grow during this loop.
    for (const Listed& listed : pending_) Join(listed);
    pending_.clear();
}

Subscription Scheduler::AddTimer(double delay, double period, int count, Owner owner, Rx::Action action,
                                 TimeBase base) {
    Entry entry;
    entry.kind = Kind::Timer;
    entry.base = base;
    entry.owner = std::move(owner);
    // A delay of 0 or less gives a time already reached, due as soon as the timer is in its heap
    // and a pass runs.
    entry.first = Now(base) + delay;
    entry.period = period;
    entry.count = count;
    entry.action = std::move(action);
    return Add(std::move(entry));
}

Subscription Scheduler::AddFrame(Owner owner, Rx::Action action) {
    Entry entry;
    entry.kind = Kind::Frame;
    entry.owner = std::move(owner);
    entry.action = std::move(action);
    return Add(std::move(entry));
}

Subscription Scheduler::AddTrigger(Collider& collider, Owner owner, Rx::TriggerFilter filter,
                                   Rx::TriggerAction action) {
    Entry entry;
    entry.kind = Kind::Trigger;
    entry.owner = std::move(owner);
    entry.source = &collider;
    entry.filter = std::move(filter);
    entry.onEnter = std::move(action);
    const Subscription subscription = Add(std::move(entry));
    // The listener holds only the handle, which fits std::function in place.
    entries_[subscription.index_].listener = collider.AddTriggerEnterListener(
        [subscription](Collider& other) { World::Current().scheduler().DeliverTrigger(subscription, other); });
    return subscription;
}

Subscription Scheduler::Add(Entry entry) {
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back(std::move(entry));
    } else {
        // The slot's former handles stay stale, because the entry gets a fresh serial below.
        index = free_.back();
        free_.pop_back();
        entries_[index] = std::move(entry);
    }
    const std::uint64_t serial = g_nextSerial++;
    entries_[index].serial = serial;
    ++activeCount_;
    // The entry itself is in place already, so its handle can be queried or disposed before it
    // joins a queue.
    if (inPass_)
        pending_.push_back({index, serial});
    else
        Join({index, serial});
    return Subscription(index, serial);
}

const Scheduler::Entry* Scheduler::Find(const Subscription& handle) const {
    // Free slots also carry serial 0, so without this test a default handle would match a free
    // slot 0.
    if (handle.serial_ == 0 || handle.index_ >= entries_.size()) return nullptr;
    const Entry& entry = entries_[handle.index_];
    return entry.serial == handle.serial_ ? &entry : nullptr;
}

bool Scheduler::IsActive(const Subscription& handle) const {
    const Entry* entry = Find(handle);
    return entry && entry->owner.Alive();
}

bool Scheduler::Check(const Subscription& handle) {
    const Entry* entry = Find(handle);
    if (!entry) return false;
    if (entry->owner.Alive()) return true;
    // Unlike IsActive, which only reports, this frees the slot and removes a trigger's listener as
    // soon as the dead owner is noticed.
    End(handle.index_);
    return false;
}

void Scheduler::Dispose(const Subscription& handle) {
    if (Find(handle)) End(handle.index_);
}

double Scheduler::Now(TimeBase base) const {
    return base == TimeBase::Unscaled ? clock_.unscaledTime : clock_.time;
}

void Scheduler::Join(Listed listed) {
    const Entry& entry = entries_[listed.index];
    if (entry.serial != listed.serial) return;  // ended before it joined
    // A trigger stream matches neither kind and needs no queue.
    if (entry.kind == Kind::Timer) Schedule(listed.index);
    if (entry.kind == Kind::Frame) frames_.push_back(listed);
}

// Queues the next tick of a timer. An interval of 0.5 s made at time 10 has first = 10.5; after
// two ticks the next is due at 10.5 + 2 x 0.5 = 11.5, however late the earlier ones ran.
void Scheduler::Schedule(std::uint32_t index) {
    const Entry& entry = entries_[index];
    // From the first tick, not from the last delivery, so ticks never drift.
    const double time = entry.first + entry.ticks * entry.period;
    std::vector<Due>& heap = entry.base == TimeBase::Unscaled ? unscaled_ : scaled_;
    heap.push_back({time, entry.serial, index});
    std::push_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::RunDue(std::vector<Due>& heap, double now) {
    // Tick puts the following tick back into this heap, so the loop catches up within one pass:
    // with a period of 0.0025 s from time 0 and now at 0.016, six ticks run (0.0025 to 0.015) and
    // the one at 0.0175 waits.
    while (!heap.empty() && heap.front().time <= now + kEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        const Due due = heap.back();
        heap.pop_back();
        const Entry& entry = entries_[due.index];
        if (entry.serial != due.serial) continue;  // disposed or ended
        if (entry.owner.Alive())
            Tick(due.index);
        else
            End(due.index);
    }
}

void Scheduler::Tick(std::uint32_t index) {
    Entry& entry = entries_[index];
    const std::uint64_t serial = entry.serial;
    ++entry.ticks;
    // ticks already includes this one, so a count of 1 is last on its first tick.
    const bool last = entry.count != Rx::kForever && entry.ticks >= entry.count;
    Rx::Action action;
    // The action runs from a local: a callback that disposes its own subscription resets the
    // entry, and one that adds a timer may move it, either of which would destroy the callable
    // while it runs.
    action.swap(entry.action);
    // The last tick ends the subscription first, so it reads inactive inside.
    if (last) End(index);
    if (action) action();
    // The slot was freed before the call, and the callback may have filled it with a new
    // subscription.
    if (last) return;
    Entry& again = entries_[index];  // the callback may have grown entries_
    // The callback ended its own subscription, so the action is dropped and nothing is queued.
    if (again.serial != serial) return;
    again.action.swap(action);
    Schedule(index);
}

void Scheduler::RunFrames() {
    // Streams made during the pass wait in pending_, so the list keeps its size.
    std::size_t kept = 0;
    // Compacts the list while running it: live rows move down to kept, which never passes i, so
    // creation order holds and no unread row is overwritten.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Listed listed = frames_[i];
        const Entry& entry = entries_[listed.index];
        if (entry.serial != listed.serial) continue;
        if (!entry.owner.Alive()) {
            End(listed.index);
            continue;
        }
        // Kept before the call, so a stream that ends itself leaves a stale row, which the next
        // pass drops.
        frames_[kept++] = listed;
        CallFrame(listed.index);
    }
    frames_.resize(kept);
}

// Borrows the action for the call as Tick does, and returns it only if the same subscription still
// holds the slot.
void Scheduler::CallFrame(std::uint32_t index) {
    const std::uint64_t serial = entries_[index].serial;
    Rx::Action action;
    action.swap(entries_[index].action);
    if (action) action();
    Entry& again = entries_[index];
    if (again.serial == serial) again.action.swap(action);
}

void Scheduler::DeliverTrigger(const Subscription& handle, Collider& other) {
    if (!Check(handle)) return;
    // Held out of the entry while they run: either may end the subscription,
    // which clears the entry, or add subscriptions, which may move it.
    Rx::TriggerFilter filter;
    Rx::TriggerAction action;
    filter.swap(entries_[handle.index_].filter);
    action.swap(entries_[handle.index_].onEnter);
    const bool accepted = !filter || filter(other);
    // The filter may have disposed the subscription, and then the action must not run.
    if (accepted && action && Find(handle)) action(other);
    Entry& again = entries_[handle.index_];
    if (again.serial != handle.serial_) return;
    again.filter.swap(filter);
    again.onEnter.swap(action);
}

// Frees the slot. The source and listener id are copied out first because the reset wipes them,
// and the collider is told last, when the entry is already stale.
void Scheduler::End(std::uint32_t index) {
    const Ref<Collider> source = entries_[index].source;
    const std::uint32_t listener = entries_[index].listener;
    entries_[index] = Entry{};
    free_.push_back(index);
    --activeCount_;
    if (Collider* collider = source.Get()) collider->RemoveTriggerEnterListener(listener);
}

}  // namespace Engine
