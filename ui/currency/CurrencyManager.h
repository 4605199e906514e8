#pragma once
#include <vector>

#include "framework/core/ICurrencyTable.h"
#include "ui/currency/Currency.h"

namespace Zu::Managers {

namespace Events {
class EventArgs;
}

// The currency table (coins are currency 0). Amounts change only in answer
// to CurrencyEarned and CurrencySpent; whoever pays or charges raises those.
// The table is authored before Initialize and never resized after it: its
// entries are registered on the bus by address.
class CurrencyManager : public ICurrencyTable {
public:
    void Initialize() override;
    void EarnMoney(Events::EventArgs* eventArgs);
    // No lower bound here; EventRunner::SpendCurrency guards spending.
    void SpendMoney(Events::EventArgs* eventArgs);

    int CurrencyAmount(int currencyId) const override { return currencies[currencyId].currencyAmount; }

    std::vector<Currencies::Currency> currencies;  // authored; the index is the id
};

}  // namespace Zu::Managers
