#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rx/Owner.h"
#include "engine/rx/Rx.h"
#include "engine/rx/Subscription.h"
#include "engine/time/Time.h"

namespace Engine {

class Collider;

// Keeps the timers and streams of one World and delivers them on the main
// thread. World calls Update once per frame, after the components' Update.
//
// Order within a pass: first the due ticks of game-time timers, then those
// of unscaled timers, each in due-time order, ties in creation order; then
// the per-frame streams in creation order. A tick is due when its time is
// at most now + 1e-9 s, so summed frame times that round just short of a
// tick do not hold it back a frame. An owner that has ended is checked at
// each delivery: its subscription ends without running.
//
// Subscriptions made during a pass join at the end of it (so a zero-second
// timer made in a callback runs in the next frame's pass, never in a loop).
// The queues reuse their storage: steady running allocates nothing.
class Scheduler {
public:
    static constexpr double kEpsilon = 1e-9;

    explicit Scheduler(const Time::Clock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Update();

    // Subscriptions not yet ended or disposed (owners not re-checked).
    std::size_t ActiveCount() const { return activeCount_; }

private:
    friend class Rx;
    friend class Subscription;

    enum class Kind : std::int32_t { Free = 0, Timer, Frame, Trigger };

    struct Entry {
        std::uint64_t serial = 0;
        Kind kind = Kind::Free;
        TimeBase base = TimeBase::Scaled;
        Owner owner;
        double first = 0.0;   // due time of the first tick
        double period = 0.0;  // between ticks
        int count = 0;        // ticks to deliver; Rx::kForever for no end
        int ticks = 0;        // ticks delivered
        Rx::Action action;
        // Trigger streams: the collider listened to and the listener there.
        Ref<Collider> source;
        std::uint32_t listener = 0;
        Rx::TriggerFilter filter;
        Rx::TriggerAction onEnter;
    };

    // An entry as it was when listed; a different serial means it has ended.
    struct Listed {
        std::uint32_t index;
        std::uint64_t serial;
    };

    struct Due {
        double time;
        std::uint64_t serial;  // also the creation order, for ties
        std::uint32_t index;
    };

    Subscription AddTimer(double delay, double period, int count, Owner owner, Rx::Action action, TimeBase base);
    Subscription AddFrame(Owner owner, Rx::Action action);
    // Listens on the collider; ending the subscription removes the listener
    // (if the collider still exists).
    Subscription AddTrigger(Collider& collider, Owner owner, Rx::TriggerFilter filter, Rx::TriggerAction action);
    // True while the subscription lives and its owner does; ends it otherwise.
    bool Check(const Subscription& handle);
    bool IsActive(const Subscription& handle) const;
    void Dispose(const Subscription& handle);

    Subscription Add(Entry entry);
    const Entry* Find(const Subscription& handle) const;
    double Now(TimeBase base) const;
    void Join(Listed listed);
    void Schedule(std::uint32_t index);
    void RunDue(std::vector<Due>& heap, double now);
    void RunFrames();
    void Tick(std::uint32_t index);
    void CallFrame(std::uint32_t index);
    void DeliverTrigger(const Subscription& handle, Collider& other);
    void End(std::uint32_t index);

    const Time::Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<Due> scaled_;    // min-heaps by (time, serial)
    std::vector<Due> unscaled_;
    std::vector<Listed> frames_;   // per-frame streams, creation order
    std::vector<Listed> pending_;  // made during a pass
    std::size_t activeCount_ = 0;
    bool inPass_ = false;
};

}  // namespace Engine
