/*
 * Leads the player through the first move with two one-shot event handlers and two timers.
 * Initialize starts the button timer and registers both handlers; each handler unregisters itself
 * on its first event, so its step runs once. The move and explosion steps do not wait for each
 * other, and the authored pointers must be set before their step runs.
 */
#include "rules/Tutorial0.h"

#include "board/GameClassesReferences.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Rx.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "rules/SpecialCandyTutorial.h"
#include "rules/TutorialController.h"

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

namespace {

Zu::Managers::Events::EventManager& Bus() { return *Zu::Managers::MainManager::Instance()->EventManager(); }

}  // namespace

void Tutorial0::Initialize() {
    Engine::Rx::Timer(kButtonOpenDelay, *this, [this] { OpenTutorialButton(); });
    Bus().Register(EventTypes::ExplosionNodeStart, EventHandler(this, &Tutorial0::ExplosionNodeStart), true);
    Bus().Register(EventTypes::PlayerMove, EventHandler(this, &Tutorial0::RotateButtonClick), true);
}

void Tutorial0::OpenTutorialButton() {
    tutorialButton->OpenButton();
    TutorialController::Current()->ShowHand(tutorialButton->transform().position());
}

void Tutorial0::RotateButtonClick(Zu::Managers::Events::EventArgs*) {
    TutorialBgCanvasObject->SetActive(false);
    Bus().Unregister(EventTypes::PlayerMove, EventHandler(this, &Tutorial0::RotateButtonClick));
    TutorialController::Current()->HideHand();
}

void Tutorial0::ExplosionNodeStart(Zu::Managers::Events::EventArgs*) {
    Bus().Unregister(EventTypes::ExplosionNodeStart, EventHandler(this, &Tutorial0::ExplosionNodeStart));
    specialCandyTutorial->SpecialCandyTutorialWaitStart();
    // The lambda captures nothing and looks the level up when it fires; tying the timer to this
    // object ends it with the tutorial.
    Engine::Rx::Timer(kReleaseDelay, *this, [] {
        GameClassesReferences::Instance()->RotateButtonSpecialTaskCheck->AllRotateChangeActive(true);
    });
}
