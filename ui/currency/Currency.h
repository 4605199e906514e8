#pragma once
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Zu::Managers::Events {
class EventArgs;
}

namespace Zu::Managers::Currencies {

// One entry of the currency table. An amount that survives restarts is kept
// under "Currency<id>"; one that resets goes back to 0 at every level load.
class Currency {
public:
    // Takes the table index as id. A resetting currency keeps its authored
    // amount until the first level load; any other reads its stored amount.
    void Initialize(int cId);
    void Earn(int earningsAmount);
    void Spend(int spentAmount);
    // LevelLoaded handler of a resetting currency.
    void Reset(Events::EventArgs* args);
    void SetPlayerPref();

    int CurrencyId() const { return currencyId; }

    std::shared_ptr<Engine::Sprite> currencyImage;  // authored
    std::string currencySign;                       // authored; written right after the number
    int currencyAmount = 0;
    bool resetOnLevelChange = false;  // authored

private:
    int currencyId = 0;
};

}  // namespace Zu::Managers::Currencies
