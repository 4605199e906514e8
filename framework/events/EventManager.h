#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "framework/events/EventCallback.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"

namespace Zu::Managers::Events {

class EventArgs;
class Vector3Args;

// The event bus. Dispatch is synchronous, in registration order, over the
// list as it was when the dispatch began: a handler added during a dispatch
// is first called by the next one, and a handler removed during it is still
// called by it. Nested raises finish before the outer one goes on. A handler
// that throws ends the dispatch and the exception reaches the raiser.
//
// Neither raising nor registering allocates once the lists have grown to
// their longest: a dispatch copies its list onto a stack of handlers the bus
// keeps, and Initialize reserves room for the lists a level fills.
//
// Registrations made with autoUnregister end at the next LevelFinish or
// LevelRestart: the bus's own sweep is the first handler of both kinds.
class EventManager {
public:
    EventManager();

    // Fills every kind with an empty list and registers the level-end sweep.
    void Initialize();

    // The same handler may be registered more than once; it is then called
    // once per registration.
    void Register(EventTypes eventType, const EventHandler& callback, bool autoUnregister);
    // Removes the last registration equal to callback, if any.
    void Unregister(EventTypes eventType, const EventHandler& callback);
    // eventArgs may be null; every handler gets the same record.
    void InvokeEvent(EventTypes eventType, EventArgs* eventArgs = nullptr);
    // The level-end sweep: undoes every automatic registration, in order.
    void AutoUnregister(EventArgs* args);

    // The on-stationary list is separate from the table's OnStationary kind.
    void RegisterOnStationary(const EventHandler& callback, bool autoUnregister);
    void UnregisterOnStationary(const EventHandler& callback);
    void RunOnStationary(Vector3Args* args);

    // Sees every raise on any bus before its handlers run, nested raises in
    // the order they happen; for the trace writer. Empty to stop.
    using RaiseObserver = std::function<void(EventTypes, EventArgs*)>;
    static void SetRaiseObserver(RaiseObserver observer);

    // How many registrations a kind has now (tools and tests look at this).
    std::size_t HandlerCount(EventTypes eventType) const;

    std::vector<EventCallback> autoUnregisterEvents;
    std::vector<EventCallback> fastEvents;

private:
    using HandlerList = std::vector<EventHandler>;

    // Room reserved in each list, and on the dispatch stack, at Initialize:
    // more than a level registers, so play never grows them.
    static constexpr std::size_t kReservedHandlers = 32;
    static constexpr std::size_t kReservedDispatch = 512;

    static void RemoveLast(HandlerList& list, const EventHandler& callback);
    void Dispatch(const HandlerList& list, EventArgs* args);

    HandlerList& ListOf(EventTypes eventType);
    static RaiseObserver& Observer();

    std::array<HandlerList, kEventTypeCount> events;
    HandlerList onStationary;
    // The lists of the dispatches under way, innermost last.
    HandlerList dispatching;
};

}  // namespace Zu::Managers::Events
