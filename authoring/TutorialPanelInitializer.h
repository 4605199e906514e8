#pragma once
#include "engine/core/Component.h"
#include "framework/core/IInitializable.h"

namespace Zu::Managers::Menu {
class TutorialPanel;
}

// The manager scene's call of the controls hint's Initialize, which nothing
// else makes: the menu manager initialises this with the rest of its
// canvas, once the hub's bus and settings exist.
class TutorialPanelInitializer : public Engine::Behaviour, public Zu::Managers::IInitializable {
public:
    void Initialize() override;

    Zu::Managers::Menu::TutorialPanel* panel = nullptr;
};
