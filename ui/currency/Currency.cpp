/*
 * Keeps one currency's amount in memory and writes each change made by Earn, Spend or Reset
 * through to the player store. Initialize must come first, because it sets the id from which the
 * store key is built.
 */
#include "ui/currency/Currency.h"

#include <string>

#include "engine/core/SaturatingInt.h"
#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

namespace Zu::Managers::Currencies {

namespace {

std::string KeyOf(int id) { return "Currency" + std::to_string(id); }

Engine::PlayerStore& Store() { return Engine::World::Current().store(); }

}  // namespace

void Currency::Initialize(int cId) {
    currencyId = cId;
    if (resetOnLevelChange) {
        MainManager::Instance()->EventManager()->Register(Events::EventTypes::LevelLoaded,
                                                          Events::EventHandler(this, &Currency::Reset), false);
        return;
    }
    currencyAmount = Store().GetInt(KeyOf(currencyId), 0);
}

void Currency::Earn(int earningsAmount) {
    // Saturating arithmetic stops at the int limits; wrapping would turn a huge balance negative.
    currencyAmount = Engine::SaturatingAdd(currencyAmount, earningsAmount);
    SetPlayerPref();
}

void Currency::Spend(int spentAmount) {
    currencyAmount = Engine::SaturatingSubtract(currencyAmount, spentAmount);
    SetPlayerPref();
}

void Currency::Reset(Events::EventArgs*) {
    // The stored value is cleared too, since CurrencyPanel reads the store and not this object.
    Store().SetInt(KeyOf(currencyId), 0);
    currencyAmount = 0;
}

void Currency::SetPlayerPref() { Store().SetInt(KeyOf(currencyId), currencyAmount); }

}  // namespace Zu::Managers::Currencies
