/*
 * Connects the settings' switches, the level events and direct calls to two outputs: one-shot
 * plays found through soundDict, and three mixer parameters. Each parameter has its own tween, and
 * SetAtOnce and Fade both kill that tween before they touch the value. Initialize fills soundDict
 * and hooks up the events, so nothing plays or reacts before it. isStarted lets pause and resume
 * move the music filter only once a level has begun.
 */
#include "audio/AudioManager.h"

#include "audio/AudioData.h"
#include "audio/GameMixer.h"
#include "audio/ScriptableAudio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/SettingsManager.h"

namespace Zu::Managers {

namespace {

using Audio::GameMixer;
using Events::EventTypes;

// Parameters live on the mixer of the group they belong to; one that is not
// exposed reads as 0 and ignores writes.
float ReadParameter(const Engine::AudioMixerGroup* group, const char* name) {
    // This 0 is also the answer for a null group, so a fade without a group runs from 0 and writes
    // nothing.
    float value = 0.0f;
    if (group) group->audioMixer().GetFloat(name, value);
    return value;
}

void WriteParameter(Engine::AudioMixerGroup* group, const char* name, float value) {
    if (group) group->audioMixer().SetFloat(name, value);
}

// Without a settings asset the switches are as on a first run: on.
bool SoundOn() {
    const Zu::Managers::SettingsManager* settings = MainManager::Instance()->SettingsManager();
    return !settings || settings->SoundFx();
}

bool MusicOn() {
    const Zu::Managers::SettingsManager* settings = MainManager::Instance()->SettingsManager();
    return !settings || settings->Music();
}

}  // namespace

void AudioManager::Initialize() {
    // CreateSources adds components and starts the music, so a second pass would leave duplicate
    // sources; the steps below the guard run on each call.
    if (!isInitlialize) {
        isInitlialize = true;
        CreateSources();
    }
    SetSoundVolume(SoundOn() ? kVolumeOn : kVolumeOff);
    SetMusicVolume(MusicOn() ? kVolumeOn : kVolumeOff);
    // The game opens in the menus, where the music is muffled.
    SetMusicLowpass(kLowpassMuffled);
    RegisterEvents();
}

void AudioManager::PlayAudio(AudioID audioEnum) {
    // Uses find because operator[] would insert a null pointer for an unknown identifier, and
    // PlaySound would then be called on it.
    const auto found = soundDict.find(audioEnum);
    if (found != soundDict.end()) found->second->PlaySound();
}

void AudioManager::PlayTestAudio() { PlayAudio(testAudioID); }

void AudioManager::SetSoundVolume(float volume) {
    SetAtOnce(soundTween, soundMixerGroup, GameMixer::kSoundVolume, volume);
}

void AudioManager::SetMusicVolume(float volume) {
    SetAtOnce(musicTween, musicMixerGroup, GameMixer::kMusicVolume, volume);
}

void AudioManager::SetMusicLowpass(float cutoffFreq) {
    SetAtOnce(musicLowpassTween, musicMixerGroup, GameMixer::kMusicLowpass, cutoffFreq);
}

void AudioManager::SetSoundVolume(float volume, float duration) {
    Fade(soundTween, soundMixerGroup, GameMixer::kSoundVolume, volume, duration);
}

void AudioManager::SetMusicVolume(float volume, float duration) {
    Fade(musicTween, musicMixerGroup, GameMixer::kMusicVolume, volume, duration);
}

void AudioManager::SetMusicLowpass(float cutoffFreq, float duration) {
    Fade(musicLowpassTween, musicMixerGroup, GameMixer::kMusicLowpass, cutoffFreq, duration);
}

void AudioManager::MusicFreqLow(Events::EventArgs*) { SetMusicLowpass(kLowpassMuffled, kLowpassFade); }

void AudioManager::MusicFreqHigh(Events::EventArgs*) { SetMusicLowpass(kLowpassOpen, kLowpassFade); }

// One source per sound, in identifier order; the music starts at once and
// loops for the whole run.
void AudioManager::CreateSources() {
    // Bounded by the number of identifiers, not by the table's size: further entries get no source
    // and cannot be played from here. The index is unchecked, so a shorter table must not reach
    // this loop.
    for (std::size_t k = 0; k < Audio::kAudioIDCount; ++k) {
        Audio::AudioData& data = scriptableAudio->audioData[k];
        // The map points into the table's vector, so audioData must not grow or be replaced
        // afterwards.
        soundDict[static_cast<AudioID>(k)] = &data;
        auto* source = gameObject().AddComponent<Engine::AudioSource>();
        // Comes before Play below, so that the music starts with its authored pitch and volume.
        data.Initialize(source);
        if (data.IsMusic()) {
            source->SetOutputAudioMixerGroup(musicMixerGroup);
            source->SetLoop(true);
            source->SetClip(data.Clip());
            source->Play();
        } else {
            // No clip is set on an effect's source, because PlaySound passes it with each
            // one-shot.
            source->SetOutputAudioMixerGroup(soundMixerGroup);
        }
    }
}

void AudioManager::RegisterEvents() {
    Events::EventManager& bus = *MainManager::Instance()->EventManager();
    bus.Register(EventTypes::LevelStart, {this, &AudioManager::LevelStart}, false);
    // Failing, succeeding and restarting only muffle the music; they leave isStarted as it is, and
    // LevelLoaded clears it.
    bus.Register(EventTypes::LevelFail, {this, &AudioManager::MusicFreqLow}, false);
    bus.Register(EventTypes::LevelSuccess, {this, &AudioManager::MusicFreqLow}, false);
    bus.Register(EventTypes::OnRestartClick, {this, &AudioManager::MusicFreqLow}, false);
    bus.Register(EventTypes::LevelLoaded, {this, &AudioManager::LevelLoaded}, false);
    bus.Register(EventTypes::OnPause, {this, &AudioManager::OnPause}, false);
    bus.Register(EventTypes::OnResume, {this, &AudioManager::OnResume}, false);
}

void AudioManager::LevelStart(Events::EventArgs*) {
    SetMusicLowpass(kLowpassOpen, kLowpassFade);
    isStarted = true;
}

void AudioManager::LevelLoaded(Events::EventArgs*) { isStarted = false; }

void AudioManager::OnPause(Events::EventArgs*) {
    if (isStarted) SetMusicLowpass(kLowpassMuffled, kLowpassFade);
}

// Without the check, resuming before LevelStart would open the filter that Initialize had closed
// for the menus.
void AudioManager::OnResume(Events::EventArgs*) {
    if (isStarted) SetMusicLowpass(kLowpassOpen, kLowpassFade);
}

void AudioManager::SetAtOnce(Engine::Tween& tween, Engine::AudioMixerGroup* group, const char* name, float value) {
    // Killed before the write, since a fade left running would overwrite the new value at its next
    // step.
    tween.Kill();
    WriteParameter(group, name, value);
}

// The decibels (or hertz) themselves move, not the gain, with the tween
// library's default ease.
void AudioManager::Fade(Engine::Tween& tween, Engine::AudioMixerGroup* group, const char* name, float value,
                        float duration) {
    // Killed before the read, so that from is where the old fade stopped: one going from 5000 to
    // 100 and interrupted at 2000 hands over 2000.
    tween.Kill();
    const float from = ReadParameter(group, name);
    // The lambdas outlive this call, so from is captured by value. group and name are captured as
    // bare pointers: the group must last as long as the tween, and name must be a lasting string
    // such as GameMixer's constants.
    tween = Engine::Tweens::To([from] { return from; },
                               [group, name](float v) { WriteParameter(group, name, v); }, value, duration)
                .SetUnscaledTime()
                .SetTarget(*this);
}

}  // namespace Zu::Managers
