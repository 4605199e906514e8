/*
 * Turns plain calls into raises on the hub's bus, packing the arguments into a record where the
 * event has one. The records built here live on the stack, which works because dispatch is
 * synchronous: a handler must copy what it needs and not keep the pointer. The hold and stationary
 * calls pass on the caller's record instead.
 */
#include "framework/events/EventRunner.h"

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"
#include "framework/events/Vector3Args.h"

namespace Zu::Managers::Events {

namespace {

// The pointer is dereferenced at once, so the hub must already have its bus.
EventManager& Bus() { return *MainManager::Instance()->EventManager(); }

}  // namespace

void EventRunner::LevelStart() {
    IntArgs args(Engine::World::Current().store().GetInt("Level", 0));
    Bus().InvokeEvent(EventTypes::LevelStart, &args);
}

void EventRunner::LevelFail() { Bus().InvokeEvent(EventTypes::LevelFail); }

void EventRunner::LevelSuccess() { Bus().InvokeEvent(EventTypes::LevelSuccess); }

void EventRunner::LevelRestart() { Bus().InvokeEvent(EventTypes::LevelRestart); }

void EventRunner::LoadMainMenu() {
    // Raised first, so handlers know the destination before the loading screen starts.
    Bus().InvokeEvent(EventTypes::SetNextLoadSceneMainMenu);
    LoadSceneStart(false);
}

void EventRunner::LevelFinish() { Bus().InvokeEvent(EventTypes::LevelFinish); }

void EventRunner::ChangeVibMode(bool vibModeOn) {
    BoolArgs args(vibModeOn);
    Bus().InvokeEvent(EventTypes::VibrationChange, &args);
}

void EventRunner::EarnCurrency(int currencyId, int amount, bool addIncrementally) {
    CurrencyArgs args(currencyId, amount, addIncrementally);
    Bus().InvokeEvent(EventTypes::CurrencyEarned, &args);
}

bool EventRunner::SpendCurrency(int currencyId, int amount, bool incremental) {
    const ICurrencyTable* table = MainManager::Instance()->CurrencyManager<ICurrencyTable>();
    // Holding exactly the amount is enough: with 50 held, spending 50 raises the event, while 51
    // returns false and raises nothing.
    if (table->CurrencyAmount(currencyId) < amount) return false;
    CurrencyArgs args(currencyId, amount, incremental);
    Bus().InvokeEvent(EventTypes::CurrencySpent, &args);
    // The handlers have already run by now, so a caller that gets true can read the new balance.
    return true;
}

void EventRunner::LoadSceneStart(bool levelFinish) {
    BoolArgs args(levelFinish);
    Bus().InvokeEvent(EventTypes::LoadSceneStart, &args);
}

void EventRunner::LoadSceneFinish() { Bus().InvokeEvent(EventTypes::LoadSceneFinish); }

void EventRunner::Stationary(Vector3Args* args) { Bus().RunOnStationary(args); }

void EventRunner::HoldStart(Vector3Args* args) { Bus().InvokeEvent(EventTypes::OnHoldStart, args); }

void EventRunner::HoldFinish(Vector3Args* args) { Bus().InvokeEvent(EventTypes::OnHoldFinish, args); }

}  // namespace Zu::Managers::Events
