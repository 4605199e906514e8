#pragma once

namespace Zu::Managers {

// Something that is set up by an explicit call rather than by its lifecycle:
// the hub's managers, and the scene components that a LevelInitializableCheck
// or the menu manager initialise in hierarchy order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Zu::Managers
