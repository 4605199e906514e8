/*
 * Sequences a level's opening through bus events and two timers. The goal timer and a tap on the
 * card both lead to GameFirstGoalPanelClose, which this class listens to itself, so the HUD panels
 * open through one handler and panelsOpened lets only the first close through.
 */
#include "rules/LevelStartController.h"

#include "board/GameClassesReferences.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr double kGoalPanelTime = 3.0;
constexpr double kRotateButtonReleaseTime = 1.0;

void Raise(EventTypes eventType) { Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(eventType); }

void ReleaseRotateButtons() {
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (refs && refs->RotateButtonSpecialTaskCheck) refs->RotateButtonSpecialTaskCheck->AllRotateChangeActive(true);
}

}  // namespace

void LevelStartController::Initialize() {
    Zu::Managers::MainManager::Instance()->EventManager()->Register(
        EventTypes::GameFirstGoalPanelClose,
        Zu::Managers::Events::EventHandler(this, &LevelStartController::GameFirstGoalPanelClose), true);
    // Comes after the registration, so a close raised during the opening still reaches the
    // handler.
    StartLevel();
}

void LevelStartController::StartLevel() {
    panelsOpened = false;
    Raise(EventTypes::GameFirstGoalPanelOpen);
    goalTimer = Engine::Rx::Timer(kGoalPanelTime, *this, [] { Raise(EventTypes::GameFirstGoalPanelClose); });
    // The goal timer is already running, so a tutorial level skips only the button release.
    if (TutorialLevel) return;
    Engine::Rx::Timer(kRotateButtonReleaseTime, *this, [] { ReleaseRotateButtons(); });
}

void LevelStartController::GameFirstGoalPanelClose(Zu::Managers::Events::EventArgs*) {
    // After a tap the timer is still pending and would raise a second close at 3 s.
    goalTimer.Dispose();
    if (panelsOpened) return;
    panelsOpened = true;
    Raise(EventTypes::GamePanelsOpen);
}
