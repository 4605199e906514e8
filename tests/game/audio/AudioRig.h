#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "audio/GameMixer.h"
#include "audio/ScriptableAudio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/CaptureAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/core/AudioID.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/SettingsManager.h"
#include "tests/engine/audio/AudioTestSignals.h"
#include "tests/framework/HubHarness.h"

namespace AudioRig {

using Zu::Managers::AudioManager;
using Zu::Managers::Audio::GameMixer;
using Zu::Managers::Events::EventTypes;

constexpr float kFrame = 1.0f / 60.0f;
// Capture frames rendered per game frame.
constexpr int kFrameSamples = AudioTestSignals::kRate / 60;
constexpr float kEffectVolume = 0.5f;
constexpr float kMusicVolume = 0.8f;
constexpr std::size_t kEffectFrames = 4800;
constexpr std::size_t kMusicFrames = 1000;

// Each effect is a constant of its own level, so a capture tells which played.
inline float EffectLevel(AudioID id) { return 0.1f * static_cast<float>(static_cast<int>(id) + 1); }

// A sound table of test signals: four constant effects and a ramp as music.
inline Zu::Managers::Audio::ScriptableAudio TestTable() {
    Zu::Managers::Audio::ScriptableAudio table;
    for (std::size_t k = 0; k < Zu::Managers::Audio::kAudioIDCount; ++k) {
        Zu::Managers::Audio::AudioData data;
        const auto id = static_cast<AudioID>(k);
        data.isMusic = id == AudioID::Music;
        data.volume = data.isMusic ? kMusicVolume : kEffectVolume;
        data.clip = data.isMusic ? AudioTestSignals::Ramp(kMusicFrames)
                                 : AudioTestSignals::Constant(EffectLevel(id), kEffectFrames);
        table.audioData.push_back(data);
    }
    return table;
}

// A headless hub with the settings and an audio manager playing the test
// table into a capture backend. Tests may change the table and the store
// before Start.
class AudioTest : public TwirlTests::HubTest {
protected:
    AudioTest() { world.scenes().RegisterScene("LevelLoaderScene", [](Engine::Scene&) {}); }

    void Start() {
        Boot([&](Zu::Managers::MainManager& h) {
            manager = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
            manager->scriptableAudio = &table;
            manager->soundMixerGroup = groups.sound;
            manager->musicMixerGroup = groups.music;
            h.settingsManager = &settings;
            h.audioManager = manager;
        });
    }

    float Parameter(const char* name) {
        float value = 0.0f;
        EXPECT_TRUE(world.audio().GetFloat(name, value)) << name;
        return value;
    }
    float SoundVolume() { return Parameter(GameMixer::kSoundVolume); }
    float MusicVolume() { return Parameter(GameMixer::kMusicVolume); }
    float MusicLowpass() { return Parameter(GameMixer::kMusicLowpass); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // Frames with the sound of each rendered after it, as a device would.
    void FramesWithSound(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frame(kFrame);
            capture.Render(kFrameSamples);
        }
    }
    void Raise(EventTypes type) { Bus().InvokeEvent(type); }

    Zu::Managers::Audio::ScriptableAudio table = TestTable();
    Engine::CaptureAudioBackend capture{world.audio()};
    GameMixer::Groups groups = GameMixer::Wire(world.audio());
    Zu::Managers::SettingsManager settings;
    AudioManager* manager = nullptr;
};

}  // namespace AudioRig
