/*
 * Shows a stored currency amount, once at Initialize and again on each matching earn or spend
 * event. The event serves only as a signal, as the number comes from the store; the currency's own
 * handler must therefore have run first for the new amount to appear.
 */
#include "ui/currency/CurrencyPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/store/PlayerStore.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void CurrencyPanel::Initialize() {
    UpdateCurrency();
    Zu::Managers::Events::EventManager* bus = Zu::Managers::MainManager::Instance()->EventManager();
    // UpdateCurrency is overloaded; the typed pointer selects the version that takes event
    // arguments.
    void (CurrencyPanel::*handler)(Zu::Managers::Events::EventArgs*) = &CurrencyPanel::UpdateCurrency;
    bus->Register(EventTypes::CurrencySpent, EventHandler(this, handler), outoUnregister);
    bus->Register(EventTypes::CurrencyEarned, EventHandler(this, handler), outoUnregister);
}

void CurrencyPanel::UpdateCurrency() {
    const int amount = Engine::World::Current().store().GetInt("Currency" + std::to_string(CurrencyID), 0);
    CurrencyText->SetText(std::to_string(amount));
    ZuButton->Punch();
}

void CurrencyPanel::UpdateCurrency(Zu::Managers::Events::EventArgs* args) {
    if (static_cast<const Zu::Managers::Events::CurrencyArgs&>(*args).currencyId == CurrencyID) UpdateCurrency();
}
