#pragma once
#include "framework/core/ZuMonoBehaviour.h"

namespace Zu::Managers::Game {

// Orders ZuMonoBehaviour components by priorityLevel: 1, -1 or 0.
class ZuMonoComparetor {
public:
    int Compare(const ZuMonoBehaviour& x, const ZuMonoBehaviour& y) const {
        if (x.priorityLevel > y.priorityLevel) return 1;
        return x.priorityLevel < y.priorityLevel ? -1 : 0;
    }
};

}  // namespace Zu::Managers::Game
