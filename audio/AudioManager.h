#pragma once
#include "engine/core/Component.h"
#include "framework/core/AudioID.h"
#include "framework/core/IAudioVolumes.h"

namespace Zu::Managers {

namespace Events {
class EventArgs;
}

// Plays the game's sounds and music and drives the mixer's volumes and the
// music low-pass. For now it has the full interface but no sound behind it:
// plays and fades do nothing until the sound table and mixer arrive.
class AudioManager : public Engine::Behaviour, public IAudioVolumes {
public:
    void Initialize() override;
    void PlayAudio(AudioID audioEnum);
    void PlayTestAudio();

    // Set at once, stopping a running fade of the same parameter.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetMusicLowpass(float cutoffFreq);
    // Fades, in unscaled time.
    void SetSoundVolume(float volume, float duration) override;
    void SetMusicVolume(float volume, float duration) override;
    void SetMusicLowpass(float cutoffFreq, float duration);

    void MusicFreqLow(Events::EventArgs* args);
    void MusicFreqHigh(Events::EventArgs* args);
};

}  // namespace Zu::Managers
