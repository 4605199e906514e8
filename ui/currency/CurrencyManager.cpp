/*
 * Routes earn and spend events from the bus to the currency entry they name; that entry changes
 * its amount and stores it.
 */
#include "ui/currency/CurrencyManager.h"

#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"

namespace Zu::Managers {

using Events::EventHandler;
using Events::EventTypes;

void CurrencyManager::Initialize() {
    Events::EventManager* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::CurrencyEarned, EventHandler(this, &CurrencyManager::EarnMoney), false);
    bus->Register(EventTypes::CurrencySpent, EventHandler(this, &CurrencyManager::SpendMoney), false);
    // The index also forms the store key, so reordering the table would attach saved amounts to
    // other currencies.
    for (std::size_t i = 0; i < currencies.size(); ++i) currencies[i].Initialize(static_cast<int>(i));
}

void CurrencyManager::EarnMoney(Events::EventArgs* eventArgs) {
    // The cast is unchecked: the event must carry CurrencyArgs, with a currencyId inside the
    // table.
    const auto& args = static_cast<const Events::CurrencyArgs&>(*eventArgs);
    currencies[args.currencyId].Earn(args.changeAmount);
}

void CurrencyManager::SpendMoney(Events::EventArgs* eventArgs) {
    const auto& args = static_cast<const Events::CurrencyArgs&>(*eventArgs);
    currencies[args.currencyId].Spend(args.changeAmount);
}

}  // namespace Zu::Managers
