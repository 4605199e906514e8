#pragma once
#include "authoring/MenuLook.h"

namespace Engine {
class GameObject;
}
namespace Zu::Managers::Menu {
class GamePanel;
class SettingsPanel;
}  // namespace Zu::Managers::Menu

// Builds the settings overlay on the menu canvas: a backdrop that darkens
// the level and takes its taps, and a card ("SettingsCard") with the title,
// a close button ("CloseButton"), the sound, music and vibration switches
// ("SoundToggle", "MusicToggle", "VibrationToggle"), the language button
// ("LanguageButton", naming the language shown), the restart button
// ("SettingsRestartButton") and the privacy and rating links
// ("PrivacyButton", "RatingButton"). The card pops in and out through the
// animator states "Open" and "Close", in real time. The overlay starts
// hidden, and the game panel's settings button opens it.
//
// Usage, while building the menu canvas, after the game panel:
//
//   menu->settingsPanel = &SettingsPanelBuilder::Build(*canvasObject, look, *menu->gamePanel);
class SettingsPanelBuilder {
public:
    static Zu::Managers::Menu::SettingsPanel& Build(Engine::GameObject& canvas, const MenuLook& look,
                                                    Zu::Managers::Menu::GamePanel& gamePanel);
};
