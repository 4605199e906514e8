#pragma once
#include "engine/platform/Backend.h"

class EventTracer;
class ScriptPlayer;

// Drives a world through another backend while a play script taps and a
// tracer watches: before each frame the script's due actions are queued,
// and the run ends (as if the window closed) once the tracer has seen its
// stop event. Either may be null.
class ScriptedBackend final : public Engine::Backend {
public:
    ScriptedBackend(Engine::Backend& inner, ScriptPlayer* script, const EventTracer* tracer)
        : inner(inner), script(script), tracer(tracer) {}

    bool PollEvents(Engine::World& world) override;
    float NextFrameDelta() override { return inner.NextFrameDelta(); }
    void Present(Engine::World& world) override { inner.Present(world); }

private:
    Engine::Backend& inner;
    ScriptPlayer* script;
    const EventTracer* tracer;
};
