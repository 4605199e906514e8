/*
 * Keeps one handler list per event kind and a separate on-stationary list, and runs both through
 * one dispatch stack. Initialize comes before any registration, because it empties the lists.
 * Automatic registrations are also noted in a second list, which the sweep walks when a level
 * finishes or restarts.
 */
#include "framework/events/EventManager.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "framework/events/EventArgs.h"
#include "framework/events/EventHolder.h"
#include "framework/events/Vector3Args.h"

namespace Zu::Managers::Events {

EventManager::EventManager() = default;

void EventManager::Initialize() {
    for (HandlerList& list : events) {
        // The assignment can replace the list's storage, so the reserve has to follow it.
        list = EventHolder<EventArgs>().OnEvent;
        list.reserve(kReservedHandlers);
    }
    onStationary = events[static_cast<std::size_t>(EventTypes::OnStationary)];
    // Copying a vector does not carry over its reserved capacity.
    onStationary.reserve(kReservedHandlers);
    autoUnregisterEvents.reserve(kReservedDispatch);
    fastEvents.reserve(kReservedHandlers);
    dispatching.reserve(kReservedDispatch);
    // Registered as not automatic, or the first sweep would remove itself. Handlers it removes
    // still get the current event, since the dispatch runs on a copy.
    const EventHandler sweep(this, &EventManager::AutoUnregister);
    Register(EventTypes::LevelFinish, sweep, false);
    Register(EventTypes::LevelRestart, sweep, false);
}

void EventManager::Register(EventTypes eventType, const EventHandler& callback, bool autoUnregister) {
    ListOf(eventType).push_back(callback);
    if (autoUnregister) autoUnregisterEvents.emplace_back(eventType, callback);
}

void EventManager::Unregister(EventTypes eventType, const EventHandler& callback) {
    RemoveLast(ListOf(eventType), callback);
}

// One observer per thread: setting it on one thread leaves raises on the others unobserved.
EventManager::RaiseObserver& EventManager::Observer() {
    static thread_local RaiseObserver observer;
    return observer;
}

void EventManager::SetRaiseObserver(RaiseObserver observer) { Observer() = std::move(observer); }

void EventManager::InvokeEvent(EventTypes eventType, EventArgs* eventArgs) {
    if (const RaiseObserver& observer = Observer()) observer(eventType, eventArgs);
    Dispatch(ListOf(eventType), eventArgs);
}

void EventManager::AutoUnregister(EventArgs*) {
    for (const EventCallback& entry : autoUnregisterEvents) Unregister(entry.eventType, entry.callback);
    // Calls RemoveLast directly because UnregisterOnStationary erases from fastEvents, the list
    // being walked here.
    for (const EventCallback& entry : fastEvents) RemoveLast(onStationary, entry.callback);
    autoUnregisterEvents.clear();
    fastEvents.clear();
}

void EventManager::RegisterOnStationary(const EventHandler& callback, bool autoUnregister) {
    onStationary.push_back(callback);
    if (autoUnregister) fastEvents.emplace_back(EventTypes::OnStationary, callback);
}

void EventManager::UnregisterOnStationary(const EventHandler& callback) {
    RemoveLast(onStationary, callback);
    // Forgetting the entry too keeps the sweep from later removing a new, lasting registration of
    // the same handler.
    const auto entry = std::find_if(fastEvents.begin(), fastEvents.end(),
                                    [&](const EventCallback& e) { return e.callback == callback; });
    if (entry != fastEvents.end()) fastEvents.erase(entry);
}

// Bypasses InvokeEvent, so the raise observer does not see this call.
void EventManager::RunOnStationary(Vector3Args* args) { Dispatch(onStationary, args); }

std::size_t EventManager::HandlerCount(EventTypes eventType) const {
    return events[static_cast<std::size_t>(eventType)].size();
}

void EventManager::RemoveLast(HandlerList& list, const EventHandler& callback) {
    const auto last = std::find(list.rbegin(), list.rend(), callback);
    // A reverse iterator's base lies one past its element, hence the step: in A, B, A, removing A
    // erases index 2.
    if (last != list.rend()) list.erase(std::next(last).base());
}

// The list is copied onto the dispatch stack first, so handlers may change
// any list (this one included) while it runs. The stack may move when a
// nested raise grows it: entries are read by index, one at a time.
void EventManager::Dispatch(const HandlerList& list, EventArgs* args) {
    const std::size_t base = dispatching.size();
    // Fixed before any handler runs: with three outer handlers at 0 to 2, a nested raise of two
    // uses 3 and 4 and is cut off again before the outer goes on.
    const std::size_t end = base + list.size();
    dispatching.insert(dispatching.end(), list.begin(), list.end());
    // The destructor also runs when a handler throws, so the stack is back at base for the
    // enclosing dispatch.
    struct Unwind {
        HandlerList& stack;
        std::size_t base;
        ~Unwind() { stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end()); }
    } unwind{dispatching, base};
    for (std::size_t i = base; i < end; ++i) {
        const EventHandler handler = dispatching[i];
        handler(args);
    }
}

EventManager::HandlerList& EventManager::ListOf(EventTypes eventType) { return events[static_cast<std::size_t>(eventType)]; }

}  // namespace Zu::Managers::Events
