/*
 * Handles the tracer before the wrapped backend's poll and the script after it, so a run that is
 * ending queues no more actions.
 */
#include "devtools/ScriptedBackend.h"

#include "devtools/EventTracer.h"
#include "devtools/ScriptPlayer.h"

bool ScriptedBackend::PollEvents(Engine::World& world) {
    if (tracer) tracer->Flush();
    if (tracer && tracer->StopRequested()) return false;
    if (!inner.PollEvents(world)) return false;
    if (script) script->Update(world);
    return true;
}
