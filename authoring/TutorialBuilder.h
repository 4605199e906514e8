#pragma once

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Menu {
class GamePanel;
}

class RotateButton;
class Tutorial0;
class TutorialController;

// Builds the two halves of the first level's tutorial.
//
// The overlay, once, on the game panel of the manager scene's canvas:
//
//   TutorialBuilder::BuildOverlay(*gamePanel);
//
// adds "TutorialOverlay" with the pointing hand "TapToTutorial" (hidden, a
// ZuButton for its punch) under the panel's object, a TutorialController
// that the menu manager initialises, and sets gamePanel.TutorialController.
//
// The level part, in the tutorial level's scene (whose LevelStartController
// has TutorialLevel set), under the level root that holds the
// LevelInitializableCheck:
//
//   TutorialBuilder::BuildLevel(*levelRoot, *board.RotateButtons[k]);
//
// adds "Tutorial0" (Tutorial0 and the SpecialCandyTutorial it hands over
// to) and the dimmed background "TutorialBgCanvas", a canvas of its own that
// lets every tap through to the board. Place it after the board's
// components, so it is initialised after them.
class TutorialBuilder {
public:
    static TutorialController& BuildOverlay(Zu::Managers::Menu::GamePanel& gamePanel);
    static Tutorial0& BuildLevel(Engine::GameObject& levelRoot, RotateButton& tutorialButton);
};
