#pragma once
#include <cstddef>
#include <vector>

#include "audio/AudioData.h"
#include "framework/core/AudioID.h"

namespace Zu::Managers::Audio {

// How many sounds AudioID names; Warning is the last.
inline constexpr std::size_t kAudioIDCount = static_cast<std::size_t>(AudioID::Warning) + 1;

// The sound table, a data asset that lives for the run: element k describes
// the sound whose AudioID is k, so it holds at least kAudioIDCount entries
// in identifier order (SoundTableLoader checks that).
class ScriptableAudio {
public:
    std::vector<Zu::Managers::Audio::AudioData>& AudioData() { return audioData; }
    const std::vector<Zu::Managers::Audio::AudioData>& AudioData() const { return audioData; }

    std::vector<Zu::Managers::Audio::AudioData> audioData;  // authored
};

}  // namespace Zu::Managers::Audio
