#pragma once
#include <vector>

#include "ui/panels/PanelManager.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class TutorialController;

namespace Zu::Managers::Menu {

class CurrencyUI;

// The in-level overlay: one counter per currency (made from the "CurrencyUI"
// template, in currency-id order) and the settings button, which goes away
// once a level is won or lost. The counters follow every currency change;
// the currency table has applied it by then, having registered first.
class GamePanel : public PanelManager {
public:
    // Shows the panel, registers its handlers and builds the counters.
    void Initialize() override;
    // CurrencyEarned and CurrencySpent.
    void SpendMoney(Events::EventArgs* cData);
    // LevelFinish and LevelRestart: nothing to do.
    void LevelRestart(Events::EventArgs* args);
    // Brings the settings button back and shows every current amount.
    void LevelLoaded(Events::EventArgs* args);

    // Authored.
    Engine::GameObject* settingsButton = nullptr;
    Engine::Transform* currencyParent = nullptr;
    // Only the tutorials read it.
    ::TutorialController* TutorialController = nullptr;

    // Index = currency id.
    std::vector<CurrencyUI*> currencyPanels;
};

}  // namespace Zu::Managers::Menu
