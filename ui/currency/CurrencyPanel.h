#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

class ZuButton;

namespace Engine::UI {
class Text;
}

namespace Zu::Managers::Events {
class EventArgs;
}

// A plain amount of one currency, read from the store (so it also shows a
// resetting currency's stored value), refreshed with a punch whenever that
// currency is earned or spent.
class CurrencyPanel : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    void UpdateCurrency();
    // CurrencyEarned and CurrencySpent: only for this panel's currency.
    void UpdateCurrency(Zu::Managers::Events::EventArgs* args);

    // Authored.
    int CurrencyID = 0;
    Engine::UI::Text* CurrencyText = nullptr;
    ::ZuButton* ZuButton = nullptr;
    bool outoUnregister = false;  // registrations end with the level
};
