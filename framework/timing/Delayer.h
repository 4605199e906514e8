#pragma once
#include <functional>
#include <vector>

namespace Zu::Utility {

// Runs an action after a delay of game time, checked once per frame, and
// lets the caller cancel it by its id. With the time scale at 0 a delay does
// not advance.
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

    // Ids cancelled and not yet expired.
    static inline thread_local std::vector<int> cancelledDelays;

private:
    static bool IsCancelled(int delayId);
    // Runs the action unless the delay was cancelled; a cancelled id leaves
    // the list here.
    static void Expire(int delayId, const std::function<void()>& action);
};

}  // namespace Zu::Utility
