/*
 * Brings a mixer to the layout the audio manager relies on by looking before adding: GroupOf
 * reuses a group found by name, and Expose skips a parameter that can already be read. The groups
 * come first because each parameter is attached to one.
 */
#include "audio/GameMixer.h"

#include "engine/audio/AudioMixer.h"

namespace Zu::Managers::Audio {

namespace {

Engine::AudioMixerGroup& GroupOf(Engine::AudioMixer& mixer, const char* name) {
    Engine::AudioMixerGroup* group = mixer.FindGroup(name);
    return group ? *group : mixer.AddGroup(name);
}

void Expose(Engine::AudioMixer& mixer, const char* name, Engine::AudioMixerGroup& group,
            Engine::AudioMixerParameter parameter) {
    // Only a place for GetFloat to write; its return value is what counts.
    float value = 0.0f;
    if (!mixer.GetFloat(name, value)) mixer.ExposeParameter(name, group, parameter);
}

}  // namespace

GameMixer::Groups GameMixer::Wire(Engine::AudioMixer& mixer) {
    Engine::AudioMixerGroup& sound = GroupOf(mixer, kSoundGroup);
    Engine::AudioMixerGroup& music = GroupOf(mixer, kMusicGroup);
    Expose(mixer, kSoundVolume, sound, Engine::AudioMixerParameter::Volume);
    Expose(mixer, kMusicVolume, music, Engine::AudioMixerParameter::Volume);
    Expose(mixer, kMusicLowpass, music, Engine::AudioMixerParameter::LowpassCutoff);
    return {&sound, &music};
}

}  // namespace Zu::Managers::Audio
