#pragma once
#include "engine/core/Component.h"
#include "engine/rx/Subscription.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Events {
class EventArgs;
}

// Chains the board's steps between moves: countdown after a move (0.35 s),
// CheckMatch, a short wait after a match (0.15 s), the resolution, the
// refill, and again the countdown, until a check finds nothing. A special
// candy explosion holds the whole chain; when the hold ends the board is
// refilled, which restarts the loop.
//
// Every timer is tied to this component: once it is disabled nothing
// pending fires. Events that arrive while the board is held are dropped,
// not queued; the check after the hold finds whatever is still there.
class BoardFlowChecker : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    static constexpr double kCountDownToCheckMatch = 0.35;
    static constexpr double kMatchDetectedWait = 0.15;

    // Registers MatchDetected, StartCountDownToCheckMatch and
    // SpecialCandyExplosion with automatic unregistration.
    void Initialize() override;

    // Starts or restarts the countdown to CheckMatch, unless held.
    void StartCountDownToCheckMatch(Zu::Managers::Events::EventArgs* args);
    // args: BoolArgs, the force-fill flag (anything else counts as false).
    // Ignored while held or while a resolution is already due.
    void MatchDetected(Zu::Managers::Events::EventArgs* args);
    // args: FloatArgs, the hold time in seconds. Cancels the pending
    // countdown and resolution and (re)starts the hold.
    void SpecialCandyExplosion(Zu::Managers::Events::EventArgs* args);
    // Raises CheckAndFillBoard unless held.
    void CheckAndFillBoard();
    // Cancels the pending countdown and resolution.
    void AllIDisposableDispose();

    // No countdown, resolution or hold pending: the board waits for the player.
    bool Idle() const {
        return !SpecialCandyExplosionStart && !matchExplosionWaitStart && !countDownToCheckMatch.IsActive();
    }

    bool SpecialCandyExplosionStart = false;

private:
    void ResolveMatches(bool forceFill);
    void EndHold();

    Engine::Subscription matchDetectedWaitExplosion;
    Engine::Subscription countDownToCheckMatch;
    Engine::Subscription specialCandyExplosionWait;
    bool matchExplosionWaitStart = false;
};
