#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Zu::Managers::Audio {

// One entry of the sound table: an authored clip with its volume and pitch
// settings, and, once the audio manager has started, the source it plays on.
//
// A sound with picthIncreaseMode rises in pitch while it is played in quick
// succession: each play less than MIN_TIME seconds of game time after the
// previous one moves pitchIncrementValue further along the way from minPitch
// (0) to maxPitch (1), held at maxPitch past the end; a longer gap starts
// again at minPitch. Plays overlap on the one source and share its pitch.
class AudioData {
public:
    static constexpr float MIN_TIME = 0.5f;

    // Keeps the source and sets it to minPitch and volume; the chain starts
    // now, at minPitch.
    void Initialize(Engine::AudioSource* audioSource);
    // Moves the pitch chain (if it rises) and plays the clip once over what
    // is playing, scaled by volume (on top of the source's own volume).
    void PlaySound();
    // Back to the start of the chain: minPitch.
    void Reset();

    const std::string& AudioName() const { return audioName; }
    const std::shared_ptr<const Engine::AudioClip>& Clip() const { return clip; }
    bool IsMusic() const { return isMusic; }
    // The source given to Initialize, null before it or once it is gone.
    Engine::AudioSource* Source() const { return source.Get(); }
    float CurrentPitch() const { return currentPitch; }

    // Authored.
    std::string audioName;
    std::shared_ptr<const Engine::AudioClip> clip;
    float volume = 1.0f;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    float pitchIncrementValue = 0.0f;
    bool picthIncreaseMode = false;
    bool isMusic = false;

private:
    void AdvanceChain();

    // Weak: the table outlives the manager object that owns the sources.
    Engine::Ref<Engine::AudioSource> source;
    float currentPitch = 0.0f;
    float lastTime = 0.0f;
};

}  // namespace Zu::Managers::Audio
