#include "audio/AudioManager.h"

namespace Zu::Managers {

void AudioManager::Initialize() {}

void AudioManager::PlayAudio(AudioID) {}

void AudioManager::PlayTestAudio() {}

void AudioManager::SetSoundVolume(float) {}

void AudioManager::SetMusicVolume(float) {}

void AudioManager::SetMusicLowpass(float) {}

void AudioManager::SetSoundVolume(float, float) {}

void AudioManager::SetMusicVolume(float, float) {}

void AudioManager::SetMusicLowpass(float, float) {}

void AudioManager::MusicFreqLow(Events::EventArgs*) { SetMusicLowpass(100.0f, 1.0f); }

void AudioManager::MusicFreqHigh(Events::EventArgs*) { SetMusicLowpass(5000.0f, 1.0f); }

}  // namespace Zu::Managers
