/*
 * Turns a running count, currentPitch, into the pitch of one source. Initialize hands over the
 * source and stamps the clock, so a play within MIN_TIME of it already advances the chain. Later
 * steps fetch the weak source afresh and skip it once it is gone.
 */
#include "audio/AudioData.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Zu::Managers::Audio {

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

}  // namespace

void AudioData::Initialize(Engine::AudioSource* audioSource) {
    source = audioSource;
    lastTime = Now();
    if (audioSource) audioSource->SetPitch(minPitch);
    currentPitch = 0.0f;
    if (audioSource) audioSource->SetVolume(volume);
}

void AudioData::PlaySound() {
    if (picthIncreaseMode) {
        if (Now() - lastTime < MIN_TIME) AdvanceChain();
        else Reset();
        lastTime = Now();
    }
    if (Engine::AudioSource* s = source.Get()) s->PlayOneShot(clip, volume);
}

void AudioData::Reset() {
    currentPitch = 0.0f;
    if (Engine::AudioSource* s = source.Get()) s->SetPitch(minPitch);
}

void AudioData::AdvanceChain() {
    currentPitch += pitchIncrementValue;
    // Only t is capped, not currentPitch: with steps of 0.4 the third play leaves 1.2 but uses 1.
    const float t = std::clamp(currentPitch, 0.0f, 1.0f);
    if (Engine::AudioSource* s = source.Get()) s->SetPitch(minPitch + t * (maxPitch - minPitch));
}

}  // namespace Zu::Managers::Audio
