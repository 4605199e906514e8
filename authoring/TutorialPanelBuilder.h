#pragma once
#include "authoring/MainMenuSceneBuilder.h"
#include "authoring/MenuLook.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Menu {
class TutorialPanel;
}

// Builds the controls hint on the manager scene's menu canvas:
// "TutorialPanel", covering the screen, with one hint per touch control
// from Tap to HorizontalSwerve ("TapHint", "HoldDownHint", "SwipeHint",
// "SwerveHint", "HorizontalSwerveHint"), each a pill at the bottom of the
// safe area with a hand, a mark of the gesture and the look's text. All
// start hidden; the panel shows the configured control's hint and fades in
// when the menu manager initialises the canvas (TutorialPanelInitializer
// makes that call), then hides while a level runs.
//
// Usage, inside the manager scene's build, after the menu canvas:
//
//   TutorialPanelBuilder::Build(menu->gameObject(), content.menuLook);
//
// The panel is a canvas of its own that draws under the main menu's, so
// the level card's backdrop dims it and the loading screen covers it.
class TutorialPanelBuilder {
public:
    static constexpr int kSortingOrder = MainMenuSceneBuilder::kCanvasSortingOrder - 1;

    static Zu::Managers::Menu::TutorialPanel& Build(Engine::GameObject& menuCanvas, const MenuLook& look);
};
