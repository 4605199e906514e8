#pragma once
#include <deque>
#include <initializer_list>
#include <vector>

#include "framework/core/CandyObjectType.h"
#include "framework/events/EventTypes.h"

class Node;

namespace Zu::Managers::Events {
class EventArgs;
class EventManager;
}  // namespace Zu::Managers::Events

namespace TwirlTests {

// Records the raises of chosen event kinds on a bus, with the game time and
// frame of each and what an explosion record carried.
class EventRecorder {
public:
    struct Entry {
        Zu::Managers::Events::EventTypes type;
        double time;
        unsigned long long frame;
        // From an ExplosionNodeInfoArgs record, else None / null.
        CandyObjectType candyType = CandyObjectType::None;
        Node* node = nullptr;
        bool specialTask = false;
        // From an IntArgs record, else 0.
        int intValue = 0;
    };

    // Registers permanently, so the records survive the level-end sweep.
    EventRecorder(Zu::Managers::Events::EventManager& bus, std::initializer_list<Zu::Managers::Events::EventTypes> types);

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry> Of(Zu::Managers::Events::EventTypes type) const;
    int Count(Zu::Managers::Events::EventTypes type) const { return static_cast<int>(Of(type).size()); }
    void Clear() { entries_.clear(); }

private:
    struct Tap {
        EventRecorder* owner;
        Zu::Managers::Events::EventTypes type;
        void Handle(Zu::Managers::Events::EventArgs* args);
    };

    std::deque<Tap> taps_;  // stable addresses for the bus's handlers
    std::vector<Entry> entries_;
};

}  // namespace TwirlTests
