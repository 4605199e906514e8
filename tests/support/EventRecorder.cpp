/*
 * Keeps a list of what a bus raised, in the order heard. Each chosen kind gets its own small
 * handler object that remembers the kind and the recorder, because the bus passes a handler only
 * the args. Queries filter that one list and return copies, so they stay valid after Clear.
 */
#include "tests/support/EventRecorder.h"

#include "engine/time/Time.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/events/IntArgs.h"

namespace TwirlTests {

using namespace Zu::Managers::Events;

EventRecorder::EventRecorder(EventManager& bus, std::initializer_list<EventTypes> types) {
    for (EventTypes type : types) {
        Tap& tap = taps_.emplace_back(Tap{this, type});
        bus.Register(type, {&tap, &Tap::Handle}, false);
    }
}

std::vector<EventRecorder::Entry> EventRecorder::Of(EventTypes type) const {
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (e.type == type) out.push_back(e);
    return out;
}

void EventRecorder::Tap::Handle(EventArgs* args) {
    Entry entry{type, Engine::Time::time(), static_cast<unsigned long long>(Engine::Time::frameCount())};
    // dynamic_cast gives null for a null or different record, and the entry then keeps its
    // defaults.
    if (auto* explosion = dynamic_cast<ExplosionNodeInfoArgs*>(args)) {
        entry.candyType = explosion->ExplosionCandyObjectType;
        entry.node = explosion->ExplosionNode;
        entry.specialTask = explosion->SpecialTaskCandy;
    }
    if (auto* number = dynamic_cast<IntArgs*>(args)) entry.intValue = number->value;
    owner->entries_.push_back(entry);
}

}  // namespace TwirlTests
