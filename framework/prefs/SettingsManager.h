#pragma once
#include <string>
#include <vector>

#include "framework/core/IInitializable.h"

namespace Zu::Managers {

// The player's switches: vibration, sound effects, music and hints. Read
// from the store at start-up ("VibrationState", "SoundFxState", "MusicState",
// "HintsState": 1 is on, anything else off, on when absent) and written the
// moment one changes.
//
// Also the language of the texts: the stored "Language" when the World's
// messages have it, else the first of systemLanguages they have, else
// English. Only the player's own choice (SetLanguage) is stored, so a player
// who never chose follows the system.
class SettingsManager : public IInitializable {
public:
    // Reads the switches and the language, shows the texts in that language
    // and announces the vibration state; writes nothing.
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
    const std::string& Language() const { return language; }
    // Stores "Language" and shows every text in it; a language without texts
    // changes nothing.
    void SetLanguage(const std::string& newLanguage);

    // The system's languages, most wanted first (Engine::SystemLanguages).
    std::vector<std::string> systemLanguages;

private:
    void ShowLanguage(const std::string& newLanguage);

    bool vibOn = true;
    bool soundFx = true;
    bool music = true;
    bool hints = true;
    std::string language = "en";
};

}  // namespace Zu::Managers
