#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/rx/Subscription.h"

namespace Zu::Utility {

// Runs an action after a delay of game time, checked once per frame, and
// lets the caller cancel it by its id. With the time scale at 0 a delay does
// not advance. Waiting delays keep their actions in slots that are reused,
// so a delay allocates nothing once Reserve has made room (or the slots have
// grown to the most delays waiting at once).
class Delayer {
public:
    // Returns the delay's id, drawn at random and never one that is in
    // cancelledDelays. A duration of 0 or less runs the action before this
    // returns.
    static int Delay(float duration, std::function<void()> action);
    // The delay's action will not run. The id stays listed until that delay
    // expires; an id cancelled after its delay ran (or never issued) stays
    // listed for good and is never issued again.
    static void CancelDelay(int delayId);
    // The delay itself: waits until the game time reaches now + duration.
    static void StartDelay(float duration, std::function<void()> action, int delayId);

    // Makes room for more delays waiting and cancelled at once than the
    // game ever has; called at set-up.
    static void Reserve();

    // Ids cancelled and not yet expired.
    static inline thread_local std::vector<int> cancelledDelays;

private:
    // A delay waiting for its end; the slot is free once its poll has ended
    // (its delay expired, or the World it ran in is gone).
    struct Waiting {
        Engine::Subscription poll;
        double end = 0.0;
        int delayId = 0;
        std::function<void()> action;
    };

    static constexpr std::size_t kReserved = 16;

    static std::size_t FreeSlot();
    static void Poll(std::size_t slot);
    static bool IsCancelled(int delayId);
    // Runs the action unless the delay was cancelled; a cancelled id leaves
    // the list here.
    static void Expire(int delayId, const std::function<void()>& action);

    static inline thread_local std::vector<Waiting> waiting;
};

}  // namespace Zu::Utility
