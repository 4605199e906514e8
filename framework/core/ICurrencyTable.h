#pragma once
#include "framework/core/IInitializable.h"

namespace Zu::Managers {

// What the framework itself reads of the currency table, which lives with
// the game's currency displays: the amount held of one currency.
class ICurrencyTable : public IInitializable {
public:
    virtual int CurrencyAmount(int currencyId) const = 0;
};

}  // namespace Zu::Managers
