#pragma once
#include "framework/core/IInitializable.h"
#include "ui/panels/PanelManager.h"

namespace Engine::UI {
class UiParticleEmitter;
}

class ZuButton;

// The banner shown when the win sequence starts: it pops in with a burst
// of particles and hides itself after the seconds its event asks for.
class WinGameInfoPanel : public Zu::Managers::Menu::PanelManager, public Zu::Managers::IInitializable {
public:
    void Initialize() override;
    // A FloatArgs: seconds to stay.
    void WinGameInfoPanelOpen(Zu::Managers::Events::EventArgs* args);
    void LevelLoaded(Zu::Managers::Events::EventArgs* args);

    // Authored.
    Engine::UI::UiParticleEmitter* ParticeImage = nullptr;
    ::ZuButton* ZuButton = nullptr;
};
