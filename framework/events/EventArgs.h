#pragma once

namespace Zu::Managers::Events {

// The common base of every event record. Handlers that expect a particular
// record cast to it; dynamic_cast tells whether a raise carried one.
class EventArgs {
public:
    virtual ~EventArgs() = default;
};

}  // namespace Zu::Managers::Events
