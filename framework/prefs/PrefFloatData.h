/*
 * Adds float-named accessors to PrefData; setting goes through SetVal and so reaches the store.
 */
#pragma once
#include <string>

#include "framework/prefs/PrefData.h"

namespace Zu::Managers {

class PrefFloatData : public PrefData<float> {
public:
    void SetFloat(float _val) { SetVal(_val); }
    float GetFloatValue() const { return val(); }
};

}  // namespace Zu::Managers
