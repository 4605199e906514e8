/*
 * Keeps its own list of the board's rotate buttons and switches them together, on a direct call or
 * when CheckRotateButtons is raised.
 */
#include "board/RotateButtonSpecialTaskCheck.h"

#include "board/Board.h"
#include "board/GameClassesReferences.h"
#include "board/RotateButton.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

void RotateButtonSpecialTaskCheck::Initialize() {
    // This copies the list, so a button added to the board's list afterwards is not switched from
    // here.
    RotateButtons = GameClassesReferences::Instance()->Board->RotateButtons;
    Zu::Managers::MainManager::Instance()->EventManager()->Register(
        EventTypes::CheckRotateButtons, EventHandler(this, &RotateButtonSpecialTaskCheck::CheckRotateButtons), true);
}

void RotateButtonSpecialTaskCheck::CheckRotateButtons(EventArgs*) { AllRotateChangeActive(true); }

void RotateButtonSpecialTaskCheck::AllRotateChangeActive(bool active) {
    for (RotateButton* button : RotateButtons) button->ChangeActive(active);
}
