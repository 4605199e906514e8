/*
 * Builds the currency counters from the currency table and keeps them in step with it. The
 * handlers add nothing up themselves: they read the amount from the table again, so a counter
 * shows the total held there when the event arrives. One id indexes both currencies and
 * currencyPanels, so the two must keep the same order.
 */
#include "ui/panels/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "framework/core/MainManager.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"
#include "framework/services/AssetManager.h"
#include "ui/currency/CurrencyManager.h"
#include "ui/currency/CurrencyUI.h"

namespace Zu::Managers::Menu {

using Events::EventHandler;
using Events::EventTypes;

void GamePanel::Initialize() {
    PanelManager::Initialize();
    // The panel starts out shown; MenuManager::LevelLoaded later shows or hides it by the type of
    // scene loaded.
    Appear(nullptr);
    Events::EventManager* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::CurrencySpent, EventHandler(this, &GamePanel::SpendMoney), false);
    bus->Register(EventTypes::CurrencyEarned, EventHandler(this, &GamePanel::SpendMoney), false);
    bus->Register(EventTypes::LevelFinish, EventHandler(this, &GamePanel::LevelRestart), false);
    bus->Register(EventTypes::LevelRestart, EventHandler(this, &GamePanel::LevelRestart), false);
    bus->Register(EventTypes::LevelLoaded, EventHandler(this, &GamePanel::LevelLoaded), false);

    const Engine::Template& counter = *MainManager::Instance()->AssetManager()->GetPrefab("CurrencyUI");
    for (const Currencies::Currency& currency : MainManager::Instance()->CurrencyManager()->currencies) {
        Engine::GameObject* made =
            Engine::Instantiate(counter, currencyParent->position(), currencyParent->rotation());
        auto* ui = made->GetComponent<CurrencyUI>();
        currencyPanels.push_back(ui);
        made->transform().SetParent(currencyParent, true);
        ui->Initialize(currency.currencyImage, currency.currencySign, currency.currencyAmount);
    }
}

// Serves earning and spending alike, because it shows the resulting total and not the difference.
// The event only chooses how the counter gets there, and its currencyId must be a valid index into
// both lists.
void GamePanel::SpendMoney(Events::EventArgs* cData) {
    const auto& args = static_cast<const Events::CurrencyArgs&>(*cData);
    const int amount = MainManager::Instance()->CurrencyManager()->currencies[args.currencyId].currencyAmount;
    CurrencyUI* counter = currencyPanels[args.currencyId];
    if (args.addIncrementally)
        counter->SetCurrencyIncremental(amount);
    else
        counter->SetCurrency(amount);
}

void GamePanel::LevelRestart(Events::EventArgs*) {}

void GamePanel::LevelLoaded(Events::EventArgs*) {
    // Undoes MenuManager::ShowOutcome, which hides the button when a level is won or lost.
    settingsButton->SetActive(true);
    const auto& currencies = MainManager::Instance()->CurrencyManager()->currencies;
    for (std::size_t i = 0; i < currencyPanels.size(); ++i) currencyPanels[i]->SetCurrency(currencies[i].currencyAmount);
}

}  // namespace Zu::Managers::Menu
