#pragma once
#include "framework/core/IInitializable.h"

namespace Zu::Managers {

// The player's switches: vibration, sound effects, music and hints. Read
// from the store at start-up ("VibrationState", "SoundFxState", "MusicState",
// "HintsState": 1 is on, anything else off, on when absent) and written the
// moment one changes.
class SettingsManager : public IInitializable {
public:
    // Reads the switches and announces the vibration state; writes nothing.
    void Initialize() override;

    bool VibOn() const { return vibOn; }
    bool SoundFx() const { return soundFx; }
    // Stores the switch, then fades the effects volume to 0 dB (on) or
    // -80 dB (off) over 0.5 s.
    void SetSoundFx(bool value);
    bool Music() const { return music; }
    // The same for the music.
    void SetMusic(bool value);
    // Stores the switch and raises VibrationChange.
    void ChangeVib(bool newVib);
    bool Hints() const { return hints; }
    // Stores the switch; a hint showing goes at the next frame.
    void SetHints(bool value);

private:
    bool vibOn = true;
    bool soundFx = true;
    bool music = true;
    bool hints = true;
};

}  // namespace Zu::Managers
