#pragma once

namespace Zu::Managers {

// Placeholder; nothing creates one and the hub has no slot filled for it.
class UtilityManager {
public:
    void Initialize() {}
};

}  // namespace Zu::Managers
