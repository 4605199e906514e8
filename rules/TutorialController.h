#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Events {
class EventArgs;
}

class ZuButton;

// The tutorial overlay on the game panel: the pointing hand (TapToTutorial)
// and the other overlay objects, all hidden at a level load. The level's
// tutorials reach it through the menu manager's game panel (Current()) and
// point the hand at world positions, placed where the main camera shows
// them.
//
// Its LevelLoaded registration ends with the level (automatic
// unregistration), so it hides the overlay at the first level load after
// it was initialised and at none later; the tutorials hide the hand
// themselves when their step is done.
class TutorialController : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    // The game panel's controller; null when there is no menu manager, game
    // panel or controller.
    static TutorialController* Current();

    void Initialize() override;
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);

    // Punches the hand, places it over world and shows it.
    void ShowHand(const glm::vec3& world);
    // Moves the hand over world.
    void PlaceHand(const glm::vec3& world);
    void HideHand();

    // Authored. The hand carries a ZuButton, used only for its punch.
    Engine::GameObject* TapToTutorial = nullptr;
    std::vector<Engine::GameObject*> AllObject;
};
