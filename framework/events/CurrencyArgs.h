/*
 * Event record of a currency change; spending passes its amount unnegated, so the event kind, not
 * the sign, tells the direction.
 */
#pragma once
#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class CurrencyArgs : public EventArgs {
public:
    CurrencyArgs(int currencyId, int changeAmount, bool addIncrementally)
        : currencyId(currencyId), changeAmount(changeAmount), addIncrementally(addIncrementally) {}

    int currencyId;
    int changeAmount;
    bool addIncrementally;
};

}  // namespace Zu::Managers::Events
