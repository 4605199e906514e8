#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/events/EventTypes.h"

namespace Zu::Managers::Events {
class EventArgs;
}

// Writes a trace of a run as JSON lines: every raise on the bus (any bus,
// from the hub's first one on), at the moment it is raised, before its
// handlers run, so an event raised inside a handler follows its cause:
//
//   {"time":3.2,"frame":193,"event":"PlayerMove"}
//   {"time":3.2,"frame":193,"event":"SetMoveInfo","args":{"type":"IntArgs","value":19}}
//
// and every log line: {"time":0.0,"frame":1,"log":"Create level List"}.
// time is game time in seconds, frame the world's frame count. A record's
// fields are written under their names in the code; a node is written as
// {"row":r,"column":c}. The log lines still reach the previous sink.
//
// It can also watch for one event kind: StopRequested() turns true once it
// has been raised. Only one tracer may live at a time.
class EventTracer {
public:
    // out may be null: then nothing is written (a watch only).
    explicit EventTracer(std::ostream* out);
    ~EventTracer();
    EventTracer(const EventTracer&) = delete;
    EventTracer& operator=(const EventTracer&) = delete;

    void StopOn(Zu::Managers::Events::EventTypes type) { stopEvent = type; }
    bool StopRequested() const { return stopRequested; }
    // Puts the lines written so far in the file, so a crash loses at most
    // the frame it happens in; called once per frame.
    void Flush() const {
        if (out) out->flush();
    }

    // One trace line for a raise (without the line break).
    static std::string EventLine(Zu::Managers::Events::EventTypes type, Zu::Managers::Events::EventArgs* args);
    static std::string LogLine(std::string_view text);

private:
    void Raised(Zu::Managers::Events::EventTypes type, Zu::Managers::Events::EventArgs* args);
    void Logged(std::string_view text);

    std::ostream* out;
    Engine::Log::Sink previousSink;
    std::optional<Zu::Managers::Events::EventTypes> stopEvent;
    bool stopRequested = false;
};
