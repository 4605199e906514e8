/*
 * Speeds up game time while the win sequence plays, driven by two flags. playing follows the win,
 * success and level load events, and Update sets skipping on the first tap.
 */
#include "rules/WinSequenceSkip.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/timing/TimeManager.h"

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void WinSequenceSkip::Initialize() {
    Zu::Managers::Events::EventManager& bus = *Zu::Managers::MainManager::Instance()->EventManager();
    bus.Register(EventTypes::WinGameAndRewardedStart, EventHandler(this, &WinSequenceSkip::WinStarted), false);
    bus.Register(EventTypes::LevelSuccess, EventHandler(this, &WinSequenceSkip::SequenceOver), false);
    bus.Register(EventTypes::LevelLoaded, EventHandler(this, &WinSequenceSkip::SequenceOver), false);
}

void WinSequenceSkip::WinStarted(Zu::Managers::Events::EventArgs*) { playing = true; }

// Also when a level is left while the sequence plays: the next one starts
// at its own pace.
void WinSequenceSkip::SequenceOver(Zu::Managers::Events::EventArgs*) {
    playing = false;
    // Success and level load both come here, tapped or not, so time is reset only if a tap had
    // sped it up.
    if (!skipping) return;
    skipping = false;
    TimeManager::SetTime(1.0f);
}

void WinSequenceSkip::Update() {
    // While skipping, further taps change nothing.
    if (!playing || skipping || !Engine::World::Current().input().PrimaryDownThisFrame()) return;
    skipping = true;
    TimeManager::SetTime(skipSpeed);
}
