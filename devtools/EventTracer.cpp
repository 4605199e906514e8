/*
 * Turns bus raises and log lines into single-line JSON objects on a stream. The constructor hooks
 * the bus's raise observer and the log sink, and both hooks lead to private methods that build a
 * line, write it and then do their side task: checking the watched event, or passing the text on.
 * Line building is static and starts from a shared time stamp, so it needs no tracer. The
 * destructor takes both hooks out again.
 */
#include "devtools/EventTracer.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "authoring/ContentValues.h"
#include "board/Node.h"
#include "devtools/EventTypeNames.h"
#include "engine/core/Printable.h"
#include "engine/core/World.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"
#include "framework/events/ExplosionNodeInfoArgs.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/IntArgs.h"
#include "framework/events/LevelLoadedArgs.h"
#include "framework/events/PoolIDArgs.h"
#include "framework/events/StringArgs.h"
#include "framework/events/Vector3Args.h"
#include "framework/pool/PoolIDName.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace Zu::Managers::Events;

// A linear search by value: the first matching name wins, and a type the table lacks gives an
// empty view.
std::string_view CandyTypeName(CandyObjectType type) {
    for (const auto& [name, value] : ContentValues::CandyTypes())
        if (value == type) return name;
    return {};
}

// XIndex is the row and YIndex the column. A null node becomes a JSON null, so the field is still
// present in the record.
Json NodeOf(const Node* node) {
    if (!node) return nullptr;
    return Json{{"row", node->XIndex}, {"column", node->YIndex}};
}

// The record's kind and fields; null for an unknown kind.
Json RecordOf(EventArgs* args) {
    if (auto* a = dynamic_cast<BoolArgs*>(args)) return {{"type", "BoolArgs"}, {"value", a->value}};
    if (auto* a = dynamic_cast<IntArgs*>(args)) return {{"type", "IntArgs"}, {"value", a->value}};
    if (auto* a = dynamic_cast<FloatArgs*>(args)) return {{"type", "FloatArgs"}, {"value", a->value}};
    if (auto* a = dynamic_cast<StringArgs*>(args)) return {{"type", "StringArgs"}, {"value", a->value}};
    if (auto* a = dynamic_cast<PoolIDArgs*>(args))
        return {{"type", "PoolIDArgs"}, {"value", Zu::Managers::Pool::PoolIDName(a->value)}};
    if (auto* a = dynamic_cast<Vector3Args*>(args))
        return {{"type", "Vector3Args"}, {"x", a->x}, {"y", a->y}, {"z", a->z}};
    if (auto* a = dynamic_cast<CurrencyArgs*>(args))
        return {{"type", "CurrencyArgs"},
                {"currencyId", a->currencyId},
                {"changeAmount", a->changeAmount},
                {"addIncrementally", a->addIncrementally}};
    if (auto* a = dynamic_cast<LevelLoadedArgs*>(args))
        return {{"type", "LevelLoadedArgs"},
                {"LoadSceneType", a->LoadSceneType == LoadSceneType::MainMenuScene ? "MainMenuScene" : "LevelScene"},
                {"tutorialLevelCount", a->tutorialLevelCount},
                {"totalLevelCount", a->totalLevelCount},
                {"shuffle", a->shuffle},
                {"sceneMode", a->sceneMode},
                {"useManagerSceneLightSettings", a->useManagerSceneLightSettings}};
    if (auto* a = dynamic_cast<ExplosionNodeInfoArgs*>(args))
        return {{"type", "ExplosionNodeInfoArgs"},
                {"ExplosionCandyObjectType", CandyTypeName(a->ExplosionCandyObjectType)},
                {"ExplosionNode", NodeOf(a->ExplosionNode)},
                {"ExplosionCount", a->ExplosionCount},
                {"SpecialTaskCandy", a->SpecialTaskCandy}};
    // A record that matches none of the casts above is still written, with its type alone.
    return {{"type", "EventArgs"}};
}

// Lines can be logged while no world exists; those are stamped with time 0 and frame 0. The
// ordered JSON type keeps these two fields in front of whatever the caller adds.
Json Stamp() {
    if (!Engine::World::HasCurrent()) return {{"time", 0.0}, {"frame", 0}};
    const Engine::Time::Clock& clock = Engine::World::Current().clock();
    return {{"time", clock.time}, {"frame", clock.frameCount}};
}

}  // namespace

// Both callbacks capture this, so the tracer must stay at one address while they are installed.
// SetSink hands back the sink it replaces, which is kept for forwarding and for the destructor.
EventTracer::EventTracer(std::ostream* out) : out(out) {
    EventManager::SetRaiseObserver([this](EventTypes type, EventArgs* args) { Raised(type, args); });
    previousSink = Engine::Log::SetSink([this](std::string_view text) { Logged(text); });
}

// The observer is cleared, while the log gets its earlier sink back. Without this, both would go
// on calling a destroyed object.
EventTracer::~EventTracer() {
    EventManager::SetRaiseObserver(nullptr);
    Engine::Log::SetSink(previousSink);
}

std::string EventTracer::EventLine(EventTypes type, EventArgs* args) {
    Json line = Stamp();
    line["event"] = EventTypeNames::Name(type);
    if (args) line["args"] = RecordOf(args);
    // The indent of -1 keeps the object on one line. The replace handler substitutes invalid
    // UTF-8, for instance in a string record, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string EventTracer::LogLine(std::string_view text) {
    Json line = Stamp();
    // Paths in log lines need not be UTF-8; JSON text must be.
    line["log"] = Engine::ValidUtf8(text);
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The watch works without a stream too. A match only sets a flag, which stays set, and the owner
// has to poll it.
void EventTracer::Raised(EventTypes type, EventArgs* args) {
    if (out) *out << EventLine(type, args) << '\n';
    if (stopEvent && *stopEvent == type) stopRequested = true;
}

void EventTracer::Logged(std::string_view text) {
    if (out) *out << LogLine(text) << '\n';
    if (previousSink) {
        previousSink(text);
        return;
    }
    // With no earlier sink the text goes to standard output. It is written by length because a
    // string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}
