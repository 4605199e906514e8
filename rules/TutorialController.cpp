/*
 * Shows, places and hides the tutorial hand on the game panel. Callers get the controller from
 * Current, then ShowHand projects a world position through the main camera to place the hand, and
 * HideHand ends the step. A level load hides the objects listed in AllObject.
 */
#include "rules/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "ui/panels/GamePanel.h"
#include "ui/panels/MenuManager.h"
#include "ui/widgets/ZuButton.h"

using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventTypes;

TutorialController* TutorialController::Current() {
    const Zu::Managers::MenuManager* menu = Zu::Managers::MainManager::Instance()->MenuManager();
    if (!menu || !menu->GamePanel()) return nullptr;
    return menu->GamePanel()->TutorialController;
}

void TutorialController::Initialize() {
    Zu::Managers::MainManager::Instance()->EventManager()->Register(
        EventTypes::LevelLoaded, EventHandler(this, &TutorialController::LevelLoaded), true);
}

void TutorialController::LevelLoaded(Zu::Managers::Events::EventArgs*) {
    for (Engine::GameObject* object : AllObject) object->SetActive(false);
}

void TutorialController::ShowHand(const glm::vec3& world) {
    TapToTutorial->GetComponent<ZuButton>()->Punch();
    PlaceHand(world);
    TapToTutorial->SetActive(true);
}

void TutorialController::PlaceHand(const glm::vec3& world) {
    const glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    Engine::Transform& hand = TapToTutorial->transform();
    // Only x and y come from the projection; the hand keeps its own z, so its depth in the overlay
    // does not change with the target.
    hand.SetPosition(glm::vec3(screen.x, screen.y, hand.position().z));
}

void TutorialController::HideHand() { TapToTutorial->SetActive(false); }
