#pragma once
#include "engine/tween/Ease.h"
#include "ui/panels/PanelManager.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Animator;
}

class ZuToggle;

namespace Zu::Managers::Menu {

// The settings overlay: the sound, music and vibration switches, restart
// and close. Open pauses the game by easing the time scale to 0 over
// kTimeScaleDuration of real time (OutCirc) and Exit eases it back to 1;
// the overlay's fade, its "Open" / "Close" animator states, the switches
// and the button punches all run in real time, so they work while paused.
// Opening it twice replays the open state and restarts the ease towards 0.
//
// The menu manager initialises it (its settings slot); the game panel's
// settings button calls Open.
class SettingsPanel : public PanelManager {
public:
    static constexpr float kTimeScaleDuration = 0.3f;  // seconds, real time
    static constexpr Engine::Ease kTimeScaleEase = Engine::Ease::OutCirc;

    // Shows the stored switches, without animation.
    void Initialize() override;
    // Raises OnPause.
    void Open();
    // Raises OnResume.
    void Exit();
    // Raises OnRestartClick, starts the loading screen towards a restart of
    // the level, then closes the overlay.
    void Restart();
    // Leaves the level for the main menu: the moves not spent are lost and
    // nothing is paid. Closes the overlay (the time scale comes back).
    void MainMenu();
    // Shows the game's own privacy note over the card; ClosePrivacy hides it.
    void Privacy();
    void ClosePrivacy();
    // There is no store page to rate the game on; the button is not shown.
    void Rating();

    // The language button: the next language of the message tables, after
    // the last the first; stored and shown at once.
    void ChangeLanguage();

    // Each stores its switch through the settings manager.
    void OnSoundChange(bool value);
    void OnMusicChange(bool value);
    // Also raises VibrationChange with the new value.
    void OnVibrationChange(bool value);
    void OnHintsChange(bool value);

    // Authored.
    Engine::UI::Animator* animator = nullptr;
    ZuToggle* soundToggle = nullptr;
    ZuToggle* musicToggle = nullptr;
    ZuToggle* vibToggle = nullptr;
    Engine::GameObject* privacyNote = nullptr;
    ZuToggle* hintsToggle = nullptr;  // may be absent
};

}  // namespace Zu::Managers::Menu
