#include "rules/LevelStartController.h"

#include "board/GameClassesReferences.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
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

void LevelStartController::Initialize() { StartLevel(); }

void LevelStartController::StartLevel() {
    Raise(EventTypes::GameFirstGoalPanelOpen);
    Engine::Rx::Timer(kGoalPanelTime, *this, [] {
        Raise(EventTypes::GameFirstGoalPanelClose);
        Raise(EventTypes::GamePanelsOpen);
    });
    if (TutorialLevel) return;
    Engine::Rx::Timer(kRotateButtonReleaseTime, *this, [] { ReleaseRotateButtons(); });
}
