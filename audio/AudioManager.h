#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioID.h"
#include "framework/core/IAudioVolumes.h"

namespace Engine {
class AudioMixerGroup;
}

namespace Zu::Managers {

namespace Events {
class EventArgs;
}

namespace Audio {
class AudioData;
class ScriptableAudio;
}  // namespace Audio

// Plays the game's sounds and music, one audio source per sound, and drives
// the mixer parameters (see GameMixer): the effects and music volumes in
// decibels (0 on, -80 off, from the settings' switches) and the music's
// low-pass cut-off in hertz, which muffles the music (100) outside active
// play and opens it (5000) while a level is played.
//
// Fades run in unscaled time, so they go on while a pause holds the time
// scale at 0. Each parameter has one fade at a time: a new fade or set stops
// the running one, and a new fade starts from wherever that had got to.
class AudioManager : public Engine::Behaviour, public IAudioVolumes {
public:
    static constexpr float kVolumeOn = 0.0f;
    static constexpr float kVolumeOff = -80.0f;
    static constexpr float kLowpassMuffled = 100.0f;
    static constexpr float kLowpassOpen = 5000.0f;
    static constexpr float kLowpassFade = 1.0f;

    // The first call makes the sources (and starts the music); every call
    // sets the volumes from the settings' switches, muffles the music at
    // once and registers the level events with the bus.
    void Initialize() override;
    // Does nothing before Initialize.
    void PlayAudio(AudioID audioEnum);
    void PlayTestAudio();

    // Set at once, stopping a running fade of the same parameter where it stands.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetMusicLowpass(float cutoffFreq);
    // Fades from the parameter's current value, in unscaled time.
    void SetSoundVolume(float volume, float duration) override;
    void SetMusicVolume(float volume, float duration) override;
    void SetMusicLowpass(float cutoffFreq, float duration);

    void MusicFreqLow(Events::EventArgs* args);
    void MusicFreqHigh(Events::EventArgs* args);

    // Authored: set before Initialize.
    Audio::ScriptableAudio* scriptableAudio = nullptr;
    AudioID testAudioID = AudioID::Put;
    Engine::AudioMixerGroup* soundMixerGroup = nullptr;
    Engine::AudioMixerGroup* musicMixerGroup = nullptr;

private:
    void CreateSources();
    void RegisterEvents();
    void LevelStart(Events::EventArgs* args);
    void LevelLoaded(Events::EventArgs* args);
    void OnPause(Events::EventArgs* args);
    void OnResume(Events::EventArgs* args);
    void SetAtOnce(Engine::Tween& tween, Engine::AudioMixerGroup* group, const char* name, float value);
    void Fade(Engine::Tween& tween, Engine::AudioMixerGroup* group, const char* name, float value, float duration);

    std::map<AudioID, Audio::AudioData*> soundDict;
    bool isInitlialize = false;
    Engine::Tween soundTween;
    Engine::Tween musicTween;
    Engine::Tween musicLowpassTween;
    bool isStarted = false;  // between LevelStart and the next LevelLoaded
};

}  // namespace Zu::Managers
