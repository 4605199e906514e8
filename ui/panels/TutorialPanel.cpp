/*
 * Picks one hint from the configured control and ties the panel's visibility to the level events.
 * Initialize registers the handlers, activates the hint and fades the panel in. From then on the
 * events switch the object directly, without a fade.
 */
#include "ui/panels/TutorialPanel.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "framework/core/EditorGameSettings.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"

namespace Zu::Managers::Menu {

using Events::EventHandler;
using Events::EventTypes;

void TutorialPanel::Initialize() {
    PanelManager::Initialize();
    Events::EventManager* bus = MainManager::Instance()->EventManager();
    bus->Register(EventTypes::LevelStart, EventHandler(this, &TutorialPanel::LevelStart), false);
    bus->Register(EventTypes::LevelFinish, EventHandler(this, &TutorialPanel::LevelEnd), false);
    bus->Register(EventTypes::LevelRestart, EventHandler(this, &TutorialPanel::LevelEnd), false);
    // The hint list starts at Tap, so the enum value is shifted down by one. None becomes -1,
    // which the check below keeps from being used as an index.
    tutorialId = static_cast<int>(controllerType()) - 1;
    if (controllerType() != ControllerType::None)
        tutorialPanels[static_cast<std::size_t>(tutorialId)]->SetActive(true);
    Appear(nullptr);
}

void TutorialPanel::LevelStart(Events::EventArgs*) { gameObject().SetActive(false); }

void TutorialPanel::LevelEnd(Events::EventArgs*) { gameObject().SetActive(true); }

ControllerType TutorialPanel::controllerType() const {
    return MainManager::Instance()->EditorGameSettings()->controllerType;
}

}  // namespace Zu::Managers::Menu
