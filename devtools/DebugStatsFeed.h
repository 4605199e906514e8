#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/EventTypes.h"

namespace Zu::Managers {
class MainManager;
class PoolingManager;
namespace Events {
class EventArgs;
class EventManager;
}  // namespace Events
}  // namespace Zu::Managers

namespace Zu::Utility::Debugger {
class ZuDebuggerCanvas;
}

// Feeds the developer overlay. Every frame, after the game's own updates,
// it draws three texts on its debugger canvas (the panel it sits on, whose
// top-left corner the texts hang from), worded by the message tables'
// "debug." texts in the language the game shows:
//   "DebugFrame":  the frame count and the smoothed real frame time
//                  (ms per frame and frames per second, as FPSText smooths);
//   "DebugEvents": the raises on the hub's bus since the feed connected, in
//                  all and for the kShownKinds most raised kinds;
//   "DebugPools":  per pool kind of the pool table, the objects in use (made
//                  but not waiting) and those waiting in the pool.
//
// It counts by registering one handler per event kind on the hub's bus, for
// good, as the managers do; handlers do nothing else, so the game runs as
// without the feed. It connects as soon as the hub has a bus (and again if
// the hub replaces it) and leaves the bus when destroyed.
class DebugStatsFeed : public Engine::Behaviour {
public:
    static constexpr std::size_t kShownKinds = 10;
    // Rows the pool text has room for: one per PoolID kind.
    static constexpr std::size_t kPoolKinds = 13;

    std::uint64_t EventCount(Zu::Managers::Events::EventTypes type) const;
    std::uint64_t TotalEvents() const;

    // The panel the texts fill, from fontSize, lineHeight and width.
    glm::vec2 PanelSize() const;
    // The three texts as drawn this frame.
    std::string FrameText() const;
    std::string EventsText() const;
    std::string PoolsText() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Authored.
    Zu::Utility::Debugger::ZuDebuggerCanvas* canvas = nullptr;
    glm::vec4 textColor{1.0f};
    int fontSize = 24;
    float lineHeight = 30.0f;  // canvas units per text line, for the layout
    float width = 580.0f;

private:
    // The handler of one kind: a bus handler is a method on an object, so
    // each kind gets an object of its own.
    struct KindCounter {
        std::uint64_t count = 0;
        void Raised(Zu::Managers::Events::EventArgs*);
    };

    // Registers the counters on the hub's current bus, if it is not the one
    // they are on.
    void Connect();
    void Disconnect();
    void Draw();
    const Zu::Managers::PoolingManager* Pools() const;

    std::array<KindCounter, Zu::Managers::Events::kEventTypeCount> counters{};
    double frameTime = 0.0;
    Engine::Ref<Zu::Managers::MainManager> hub;
    Zu::Managers::Events::EventManager* bus = nullptr;
};
