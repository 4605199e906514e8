#pragma once
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class Text;
}

class ZuButton;

// The top panel of a level: the moves left (punched on every change) above
// the task list. Hidden on LevelLoaded, shown on GamePanelsOpen.
class UpInfoPanel : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    // GamePanelsOpen.
    void UpPanelOpen(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);
    // An IntArgs: the moves left.
    void SetMoveInfo(Zu::Managers::Events::EventArgs* args);

    // Authored.
    Engine::UI::Text* MovesText = nullptr;
    ZuButton* MovesTextZuButton = nullptr;
};
