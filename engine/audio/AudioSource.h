#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioMixer;
class AudioMixerGroup;

// Plays clips into a mixer group: its own clip (Play, Stop, loop) and any
// number of overlapping one-shots, all sharing its volume, pitch and output.
// Changes of volume, pitch and output apply at once to what is playing.
// Without an output group it plays into the master group of its mixer
// (the World's, unless a group of another mixer was set). Nothing plays while the source is disabled or its object inactive,
// and disabling it stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    // A playback rate: 2 plays twice as fast and an octave higher. Negative
    // values are taken as 0 (held still).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    AudioMixerGroup* outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Starts clip() from its beginning, ending the previous play of it (not
    // the one-shots). Does nothing without a clip.
    void Play();
    // Ends every sound of this source, one-shots included, with a short fade.
    void Stop();
    // Plays clip once over whatever is playing, at volume() * volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    void OnDisable() override;

private:
    void BindTo(AudioMixer* mixer);
    bool CanPlay() const { return slot_ >= 0 && isActiveAndEnabled(); }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioMixerGroup* output_ = nullptr;
    AudioMixer* mixer_ = nullptr;
    int slot_ = -1;
};

}  // namespace Engine
