#pragma once
#include <type_traits>
#include <vector>

#include "framework/events/EventArgs.h"
#include "framework/events/EventHandler.h"

namespace Zu::Managers::Events {

// The handler list of one kind of event, for records of type T; it starts
// empty. The bus takes each kind's first list from a fresh holder.
template <typename T>
class EventHolder {
    static_assert(std::is_base_of_v<EventArgs, T>, "events carry EventArgs records");

public:
    std::vector<EventHandler> OnEvent;
};

}  // namespace Zu::Managers::Events
