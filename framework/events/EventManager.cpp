#include "framework/events/EventManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/events/EventArgs.h"
#include "framework/events/EventHolder.h"
#include "framework/events/Vector3Args.h"

namespace Zu::Managers::Events {

EventManager::EventManager() = default;

void EventManager::Initialize() {
    for (HandlerList& list : events) list = EventHolder<EventArgs>().OnEvent;
    onStationary = events[static_cast<std::size_t>(EventTypes::OnStationary)];
    const EventHandler sweep(this, &EventManager::AutoUnregister);
    Register(EventTypes::LevelFinish, sweep, false);
    Register(EventTypes::LevelRestart, sweep, false);
}

void EventManager::Register(EventTypes eventType, const EventHandler& callback, bool autoUnregister) {
    HandlerList& list = ListOf(eventType);
    list = Appended(list, callback);
    if (autoUnregister) autoUnregisterEvents.emplace_back(eventType, callback);
}

void EventManager::Unregister(EventTypes eventType, const EventHandler& callback) {
    HandlerList& list = ListOf(eventType);
    list = WithoutLast(list, callback);
}

EventManager::RaiseObserver& EventManager::Observer() {
    static thread_local RaiseObserver observer;
    return observer;
}

void EventManager::SetRaiseObserver(RaiseObserver observer) { Observer() = std::move(observer); }

void EventManager::InvokeEvent(EventTypes eventType, EventArgs* eventArgs) {
    if (const RaiseObserver& observer = Observer()) observer(eventType, eventArgs);
    // A copy of the pointer is the snapshot: it keeps this list alive even if
    // a handler replaces the kind's list.
    const HandlerList snapshot = ListOf(eventType);
    Dispatch(snapshot, eventArgs);
}

void EventManager::AutoUnregister(EventArgs*) {
    for (const EventCallback& entry : autoUnregisterEvents) Unregister(entry.eventType, entry.callback);
    for (const EventCallback& entry : fastEvents) onStationary = WithoutLast(onStationary, entry.callback);
    autoUnregisterEvents.clear();
    fastEvents.clear();
}

void EventManager::RegisterOnStationary(const EventHandler& callback, bool autoUnregister) {
    onStationary = Appended(onStationary, callback);
    if (autoUnregister) fastEvents.emplace_back(EventTypes::OnStationary, callback);
}

void EventManager::UnregisterOnStationary(const EventHandler& callback) {
    onStationary = WithoutLast(onStationary, callback);
    const auto entry = std::find_if(fastEvents.begin(), fastEvents.end(),
                                    [&](const EventCallback& e) { return e.callback == callback; });
    if (entry != fastEvents.end()) fastEvents.erase(entry);
}

void EventManager::RunOnStationary(Vector3Args* args) {
    const HandlerList snapshot = onStationary;
    Dispatch(snapshot, args);
}

std::size_t EventManager::HandlerCount(EventTypes eventType) const {
    const HandlerList& list = events[static_cast<std::size_t>(eventType)];
    return list ? list->size() : 0;
}

HandlerList EventManager::Appended(const HandlerList& list, const EventHandler& callback) {
    auto next = list ? std::make_shared<std::vector<EventHandler>>(*list)
                     : std::make_shared<std::vector<EventHandler>>();
    next->push_back(callback);
    return next;
}

HandlerList EventManager::WithoutLast(const HandlerList& list, const EventHandler& callback) {
    if (!list) return list;
    const auto last = std::find(list->rbegin(), list->rend(), callback);
    if (last == list->rend()) return list;
    if (list->size() == 1) return nullptr;
    auto next = std::make_shared<std::vector<EventHandler>>(*list);
    next->erase(next->begin() + (std::distance(last, list->rend()) - 1));
    return next;
}

void EventManager::Dispatch(const HandlerList& list, EventArgs* args) {
    if (!list) return;
    for (const EventHandler& handler : *list) handler(args);
}

HandlerList& EventManager::ListOf(EventTypes eventType) { return events[static_cast<std::size_t>(eventType)]; }

}  // namespace Zu::Managers::Events
