/*
 * Turns board events into delayed steps, using one timer each for the countdown, the resolution
 * and the hold. SpecialCandyExplosionStart blocks the other steps during a hold, and
 * matchExplosionWaitStart lets only one resolution be pending. Each path back to the refill goes
 * through CheckAndFillBoard, which tests the hold again.
 */
#include "board/BoardFlowChecker.h"

#include "board/BoardMatchController.h"
#include "board/GameClassesReferences.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"

using Zu::Managers::MainManager;
using Zu::Managers::Events::BoolArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::FloatArgs;

void BoardFlowChecker::Initialize() {
    auto* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::MatchDetected, EventHandler(this, &BoardFlowChecker::MatchDetected), true);
    bus->Register(EventTypes::StartCountDownToCheckMatch,
                  EventHandler(this, &BoardFlowChecker::StartCountDownToCheckMatch), true);
    bus->Register(EventTypes::SpecialCandyExplosion, EventHandler(this, &BoardFlowChecker::SpecialCandyExplosion),
                  true);
}

void BoardFlowChecker::StartCountDownToCheckMatch(EventArgs*) {
    if (SpecialCandyExplosionStart) return;
    // Each request starts the wait afresh: two requests 0.2 s apart give a single CheckMatch, 0.55
    // s after the first.
    countDownToCheckMatch.Dispose();
    countDownToCheckMatch = Engine::Rx::Timer(kCountDownToCheckMatch, *this, [] {
        MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::CheckMatch);
    });
}

void BoardFlowChecker::MatchDetected(EventArgs* args) {
    if (SpecialCandyExplosionStart || matchExplosionWaitStart) return;
    const auto* flag = dynamic_cast<BoolArgs*>(args);
    // Read now and captured by value, because the sender's args may be a local that is gone when
    // the timer fires.
    const bool forceFill = flag && flag->value;
    matchExplosionWaitStart = true;
    matchDetectedWaitExplosion.Dispose();
    matchDetectedWaitExplosion =
        Engine::Rx::Timer(kMatchDetectedWait, *this, [this, forceFill] { ResolveMatches(forceFill); });
}

void BoardFlowChecker::ResolveMatches(bool forceFill) {
    matchExplosionWaitStart = false;
    const bool resolved = GameClassesReferences::Instance()->BoardMatchController->ExplosionAction();
    if (resolved || forceFill) CheckAndFillBoard();
}

void BoardFlowChecker::SpecialCandyExplosion(EventArgs* args) {
    const auto* hold = dynamic_cast<FloatArgs*>(args);
    const double seconds = hold ? hold->value : 0.0;
    SpecialCandyExplosionStart = true;
    // Holds do not add up: a 2 s hold arriving with 1 s left ends 2 s from now.
    AllIDisposableDispose();
    specialCandyExplosionWait.Dispose();
    specialCandyExplosionWait = Engine::Rx::Timer(seconds, *this, [this] { EndHold(); });
}

void BoardFlowChecker::EndHold() {
    // Must come first, or CheckAndFillBoard would return without raising anything.
    SpecialCandyExplosionStart = false;
    CheckAndFillBoard();
}

void BoardFlowChecker::CheckAndFillBoard() {
    if (SpecialCandyExplosionStart) return;
    MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::CheckAndFillBoard);
}

void BoardFlowChecker::AllIDisposableDispose() {
    matchDetectedWaitExplosion.Dispose();
    countDownToCheckMatch.Dispose();
    // ResolveMatches normally clears this, but its timer was just cancelled; left set, it would
    // make MatchDetected ignore every later match.
    matchExplosionWaitStart = false;
}
