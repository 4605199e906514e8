/*
 * Adds string-named accessors to PrefData; the getter returns a copy, not a reference.
 */
#pragma once
#include <string>

#include "framework/prefs/PrefData.h"

namespace Zu::Managers {

class PrefStringData : public PrefData<std::string> {
public:
    void SetString(const std::string& _val) { SetVal(_val); }
    std::string GetStringValue() const { return val(); }
};

}  // namespace Zu::Managers
