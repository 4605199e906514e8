/*
 * Keeps delayed actions in a reusable list of slots, each polled once per frame until its end
 * time. Cancelling only lists the id; the poll keeps running, and at expiry the listed id is
 * consumed instead of the action being run. The lists are thread-local, so a delay must be
 * cancelled on the thread that started it.
 */
#include "framework/timing/Delayer.h"

#include <algorithm>
#include <limits>

#include "engine/rx/Rx.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace Zu::Utility {

int Delayer::Delay(float duration, std::function<void()> action) {
    int id = 0;
    // An id still listed as cancelled would make the new delay expire without running, so such
    // draws are repeated.
    do {
        id = Engine::Random::Range(0, std::numeric_limits<int>::max());
    } while (IsCancelled(id));
    StartDelay(duration, std::move(action), id);
    return id;
}

void Delayer::CancelDelay(int delayId) {
    // Listed once at most, since expiry erases a single entry.
    if (!IsCancelled(delayId)) cancelledDelays.push_back(delayId);
}

void Delayer::StartDelay(float duration, std::function<void()> action, int delayId) {
    // A delay of 2 started at time 10 ends at 12; frames at 11.99 and 12.01 run it on the second.
    const double end = Engine::Time::time() + duration;
    if (Engine::Time::time() >= end) {
        Expire(delayId, action);
        return;
    }
    // The slot is known by index because growing the vector moves its elements; a captured
    // reference would dangle.
    const std::size_t slot = FreeSlot();
    Waiting& delay = waiting[slot];
    delay.end = end;
    delay.delayId = delayId;
    delay.action = std::move(action);
    // Polled every frame rather than timed, so it waits in game time exactly
    // as the frames deliver it.
    delay.poll = Engine::Rx::EveryUpdate(Engine::Owner::None(), [slot] { Poll(slot); });
}

void Delayer::Reserve() {
    waiting.reserve(kReserved);
    cancelledDelays.reserve(kReserved);
}

std::size_t Delayer::FreeSlot() {
    for (std::size_t slot = 0; slot < waiting.size(); ++slot)
        if (!waiting[slot].poll.IsActive()) return slot;
    waiting.emplace_back();
    return waiting.size() - 1;
}

// The slot is freed before the action runs: the action may start delays.
void Delayer::Poll(std::size_t slot) {
    Waiting& delay = waiting[slot];
    if (Engine::Time::time() < delay.end) return;
    delay.poll.Dispose();
    const int delayId = delay.delayId;
    // Moved into a local because the action may start a delay that reuses this slot or grows the
    // vector.
    const std::function<void()> action = std::move(delay.action);
    Expire(delayId, action);
}

bool Delayer::IsCancelled(int delayId) {
    return std::find(cancelledDelays.begin(), cancelledDelays.end(), delayId) != cancelledDelays.end();
}

void Delayer::Expire(int delayId, const std::function<void()>& action) {
    const auto cancelled = std::find(cancelledDelays.begin(), cancelledDelays.end(), delayId);
    if (cancelled != cancelledDelays.end()) {
        cancelledDelays.erase(cancelled);
        return;
    }
    if (action) action();
}

}  // namespace Zu::Utility
