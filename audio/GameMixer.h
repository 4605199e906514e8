#pragma once

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Zu::Managers::Audio {

// The game's mixer asset: a "Sound" group for the effects and a "Music"
// group under the master, with the parameters the audio manager drives:
// "SoundVolume" (dB) on the effects, "MusicVolume" (dB) and "MusicLowpass"
// (Hz, the filter on the music group) on the music.
class GameMixer {
public:
    static constexpr const char* kSoundGroup = "Sound";
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kSoundVolume = "SoundVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kMusicLowpass = "MusicLowpass";

    struct Groups {
        Engine::AudioMixerGroup* sound = nullptr;
        Engine::AudioMixerGroup* music = nullptr;
    };

    // Adds what is missing to mixer and returns the two groups; wiring the
    // same mixer again changes nothing.
    static Groups Wire(Engine::AudioMixer& mixer);
};

}  // namespace Zu::Managers::Audio
