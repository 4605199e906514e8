#pragma once
#include <string>
#include <vector>

#include "authoring/MenuLook.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Menu {
class PlayMenuPanel;
}

// Builds the main menu's level button and level card on the main menu
// canvas: "PlayMenu" (the PlayMenuPanel) holds the button "LevelButton"
// ("5.LEVEL" for stored level 4), which opens the card "LevelCard" ("LEVEL 5"
// over a darkened backdrop) with its "PlayButton". Between them the card
// holds the level map ("LevelMap"), one entry "MapLevel<n>" per name of
// levelNames (the scenes' names in play order; none without names). Both
// are IInitializable: the main menu scene's initialisation pass sets them up.
//
// Usage, while building the main menu scene, on its canvas object:
//
//   MainMenuPanelBuilder::Build(*canvas, content.menuLook);
class MainMenuPanelBuilder {
public:
    static Zu::Managers::Menu::PlayMenuPanel& Build(Engine::GameObject& canvas, const MenuLook& look,
                                                    const std::vector<std::string>& levelNames = {});
};
