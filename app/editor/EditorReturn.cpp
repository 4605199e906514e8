#include "app/editor/EditorReturn.h"

#include "devtools/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

// Menu taps wait this long after each other, as a player's would.
constexpr double kTapInterval = 0.5;

}  // namespace

// The hub's bus lives and dies with the manager scene, as this component
// does, so the handlers are never unregistered: asking the hub for its bus
// while the scene goes would make a new, empty hub.
void EditorReturn::Start() {
    auto* bus = Zu::Managers::MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelStart, EventHandler(this, &EditorReturn::LevelStart), false);
    bus->Register(EventTypes::LevelSuccess, EventHandler(this, &EditorReturn::LevelSuccess), false);
    bus->Register(EventTypes::LevelFail, EventHandler(this, &EditorReturn::LevelFail), false);
}

void EditorReturn::LevelStart(EventArgs*) { inLevel_ = true; }
void EditorReturn::LevelSuccess(EventArgs*) { LevelEnded(); }
void EditorReturn::LevelFail(EventArgs*) { LevelEnded(); }

void EditorReturn::LevelEnded() {
    if (ended_) return;
    ended_ = true;
    endTime_ = Engine::World::Current().clock().unscaledTime;
}

void EditorReturn::TapIfReachable(const char* name) {
    Engine::World& world = Engine::World::Current();
    if (world.clock().unscaledTime < nextTap_) return;
    const auto pixel = AutoPlayer::Reachable(name);
    if (!pixel) return;
    world.input().QueuePointerDown(*pixel);
    world.input().QueuePointerUp(*pixel);
    nextTap_ = world.clock().unscaledTime + kTapInterval;
}

void EditorReturn::Update() {
    Engine::World& world = Engine::World::Current();
    const bool escape = world.input().KeyDownThisFrame(Engine::Key::Escape);
    if (back && (escape || (ended_ && world.clock().unscaledTime >= endTime_ + returnDelay))) {
        const std::function<void()> leave = std::move(back);
        back = nullptr;  // once
        leave();
        return;
    }
    if (inLevel_) return;
    TapIfReachable("PlayButton");
    TapIfReachable("LevelButton");
}
