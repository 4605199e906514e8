/*
 * Adds int-named accessors to PrefData, with SetVal still writing the store.
 */
#pragma once
#include <string>

#include "framework/prefs/PrefData.h"

namespace Zu::Managers {

class PrefIntData : public PrefData<int> {
public:
    void SetInt(int _val) { SetVal(_val); }
    int GetIntValue() const { return val(); }
};

}  // namespace Zu::Managers
