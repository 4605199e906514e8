/*
 * Collects frame timing, event counts and pool occupancy and draws them as three texts, one below
 * the other, on a debugger canvas. Awake and LateUpdate both try to connect to the hub's event
 * bus, where each counter gets a handler; the counts then grow as events are raised, and the draw
 * that ends LateUpdate reads them. OnDestroy takes the handlers off again, because they point into
 * this object.
 */
#include "devtools/DebugStatsFeed.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "devtools/EventTypeNames.h"
#include "devtools/ZuDebuggerCanvas.h"
#include "engine/core/Query.h"
#include "engine/time/Time.h"
#include "engine/ui/Messages.h"
#include "engine/ui/Rect.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/pool/PoolingManager.h"

namespace {

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;
using Zu::Utility::Debugger::Anchors;
using Zu::Utility::Debugger::FontStyle;

// Share of each new frame in the smoothed frame time, as FPSText has it.
constexpr double kSmoothing = 0.1;
constexpr float kPadding = 16.0f;
// Lines of each text, and the half-line gap between the texts.
constexpr float kFrameLines = 2.0f;
constexpr float kEventLines = 1.0f + static_cast<float>(DebugStatsFeed::kShownKinds);
constexpr float kPoolLines = 1.0f + static_cast<float>(DebugStatsFeed::kPoolKinds);
constexpr float kGap = 0.5f;

}  // namespace

void DebugStatsFeed::KindCounter::Raised(Zu::Managers::Events::EventArgs*) { ++count; }

std::uint64_t DebugStatsFeed::EventCount(EventTypes type) const {
    // The enum value is the index, the same pairing Connect uses when it registers the counters.
    return counters[static_cast<std::size_t>(type)].count;
}

std::uint64_t DebugStatsFeed::TotalEvents() const {
    return std::accumulate(counters.begin(), counters.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const KindCounter& counter) { return sum + counter.count; });
}

glm::vec2 DebugStatsFeed::PanelSize() const {
    // Must add up the same blocks and gaps as Draw, or the texts and the panel no longer fit each
    // other.
    const float lines = kFrameLines + kGap + kEventLines + kGap + kPoolLines;
    return {width, lines * lineHeight + 2.0f * kPadding};
}

std::string DebugStatsFeed::FrameText() const {
    // Rounds up: a smoothed frame time of 0.016 s is 62.5 frames a second and shows as 63. Before
    // the first measured frame it shows 0.
    const long long fps = frameTime > 0.0 ? static_cast<long long>(std::ceil(1.0 / frameTime)) : 0;
    Engine::UI::Messages& messages = Engine::UI::Messages::Current();
    return messages.Format("debug.frame", {std::to_string(Engine::Time::frameCount())}) + "\n" +
           messages.Format("debug.frameTime", {fmt::format("{:.1f}", frameTime * 1000.0), std::to_string(fps)});
}

std::string DebugStatsFeed::EventsText() const {
    std::vector<std::size_t> raised;
    for (std::size_t i = 0; i < counters.size(); ++i)
        if (counters[i].count > 0) raised.push_back(i);
    // Most raised first; ties in the order of the kinds.
    std::stable_sort(raised.begin(), raised.end(),
                     [this](std::size_t a, std::size_t b) { return counters[a].count > counters[b].count; });
    // Caps the list at the lines reserved in kEventLines; the total in the heading still includes
    // the kinds cut off here.
    raised.resize(std::min(raised.size(), kShownKinds));
    std::string text = Engine::UI::Messages::Current().Format("debug.events", {std::to_string(TotalEvents())});
    for (const std::size_t i : raised)
        text += fmt::format("\n{} {}", EventTypeNames::Name(static_cast<EventTypes>(i)), counters[i].count);
    return text;
}

std::string DebugStatsFeed::PoolsText() const {
    const Zu::Managers::PoolingManager* pools = Pools();
    Engine::UI::Messages& messages = Engine::UI::Messages::Current();
    if (!pools || !pools->poolingData) return messages.Get("debug.noPools");
    std::string text = messages.Get("debug.pools");
    const auto& rows = pools->poolingData->poolObjects;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row's position in the pooling data serves as its PoolID, so the rows must stay in the
        // order of that enum.
        const auto id = static_cast<PoolID>(i);
        const std::size_t free = pools->QueuedCount(id);
        // Objects created but not queued count as in use: 12 created and 5 queued show as 7 / 5.
        // The signed types keep a negative difference from wrapping to a huge number.
        const long long inUse = static_cast<long long>(pools->CreatedCount(id)) - static_cast<long long>(free);
        text += fmt::format("\n{} {} / {}", rows[i].poolName, inUse, free);
    }
    return text;
}

void DebugStatsFeed::Awake() { Connect(); }

void DebugStatsFeed::LateUpdate() {
    const double dt = Engine::Time::unscaledDeltaTime();
    // The first frame is taken whole; later ones pull the value a tenth of the way, so 20 ms
    // followed by a 30 ms frame gives 21 ms.
    frameTime = frameTime > 0.0 ? frameTime + (dt - frameTime) * kSmoothing : dt;
    // Repeated each frame, so a hub that appears late or a replaced bus is picked up; an unchanged
    // bus returns early.
    Connect();
    Draw();
}

void DebugStatsFeed::OnDestroy() { Disconnect(); }

void DebugStatsFeed::Connect() {
    if (!hub) hub = Engine::FindObjectOfType<Zu::Managers::MainManager>();
    Zu::Managers::Events::EventManager* current = hub ? hub->EventManager() : nullptr;
    // A bus the hub has replaced is gone, with our handlers on it.
    if (!current || current == bus) return;
    bus = current;
    // The handlers keep the counters' addresses, so the counters must not move while registered.
    // The counts are not reset here, so they carry on across a change of bus.
    for (std::size_t i = 0; i < counters.size(); ++i)
        bus->Register(static_cast<EventTypes>(i), EventHandler(&counters[i], &KindCounter::Raised), false);
}

void DebugStatsFeed::Disconnect() {
    // The stored bus may already be gone, so it is compared with the hub's current one before it
    // is used.
    if (!hub || hub->EventManager() != bus || !bus) return;
    for (std::size_t i = 0; i < counters.size(); ++i)
        bus->Unregister(static_cast<EventTypes>(i), EventHandler(&counters[i], &KindCounter::Raised));
    bus = nullptr;
}

void DebugStatsFeed::Draw() {
    const auto rect = [this](float firstLine, float lines) {
        return Engine::UI::Rect{kPadding, -(kPadding + firstLine * lineHeight), width - 2.0f * kPadding,
                                lines * lineHeight};
    };
    const float events = kFrameLines + kGap;
    const float pools = events + kEventLines + kGap;
    canvas->DrawText("DebugFrame", rect(0.0f, kFrameLines), Anchors::TopLeft, FrameText(), textColor, fontSize,
                     FontStyle::Bold);
    canvas->DrawText("DebugEvents", rect(events, kEventLines), Anchors::TopLeft, EventsText(), textColor, fontSize,
                     FontStyle::Normal);
    canvas->DrawText("DebugPools", rect(pools, kPoolLines), Anchors::TopLeft, PoolsText(), textColor, fontSize,
                     FontStyle::Normal);
}

const Zu::Managers::PoolingManager* DebugStatsFeed::Pools() const {
    return hub ? hub->PoolingManager() : nullptr;
}
