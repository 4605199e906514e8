#pragma once
#include <vector>

#include "framework/core/ControllerType.h"
#include "ui/panels/PanelManager.h"

namespace Engine {
class GameObject;
}

namespace Zu::Managers::Menu {

// The controls hint of the configured touch control, shown before play:
// hidden when a level starts and back when one is finished or restarted.
// With the control None no hint is shown (the panel still fades in).
//
// Nothing initialises it on its own: a scene that uses it calls Initialize
// once the hub's bus exists. It registers for the whole run, so it belongs
// to a scene that lives as long (the manager scene).
class TutorialPanel : public PanelManager {
public:
    void Initialize() override;
    void LevelStart(Events::EventArgs* args);
    // LevelFinish and LevelRestart.
    void LevelEnd(Events::EventArgs* args);

    ControllerType controllerType() const;

    // Authored: one hint per control from Tap to HorizontalSwerve, in order.
    std::vector<Engine::GameObject*> tutorialPanels;
    // The hint shown, or -1.
    int tutorialId = -1;
};

}  // namespace Zu::Managers::Menu
