/*
 * Keeps a source's settings locally and mirrors them to the slot it holds in a mixer. Setters
 * store the value first and forward it only while there is a slot, so settings made without one
 * are kept until BindTo pushes them all. Playing and stopping go through the same slot.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace Engine {

AudioSource::AudioSource() {
    if (World::HasCurrent()) BindTo(&World::Current().audio());
}

AudioSource::~AudioSource() { BindTo(nullptr); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (slot_ >= 0) mixer_->SetSourceVolume(slot_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (slot_ >= 0) mixer_->SetSourcePitch(slot_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (slot_ >= 0) mixer_->SetSourceLoop(slot_, loop_);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    output_ = group;
    // A group of another mixer forces a move, and BindTo then applies output_, which is why it is
    // set first. A null group keeps the current mixer.
    if (group && &group->audioMixer() != mixer_) BindTo(&group->audioMixer());
    else if (slot_ >= 0) mixer_->SetSourceGroup(slot_, output_);
}

void AudioSource::Play() {
    if (CanPlay()) mixer_->Play(slot_, clip_);
}

void AudioSource::Stop() {
    if (slot_ >= 0) mixer_->Stop(slot_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (CanPlay()) mixer_->PlayOneShot(slot_, clip, volumeScale);
}

void AudioSource::OnDisable() { Stop(); }

// Moves this source to another mixer (or none): what it played on the old
// one stops, and its settings carry over.
void AudioSource::BindTo(AudioMixer* mixer) {
    // Must run while mixer_ still points at the slot's owner.
    if (slot_ >= 0) mixer_->ReleaseSource(slot_);
    mixer_ = mixer;
    slot_ = mixer ? mixer->AcquireSource() : -1;
    if (slot_ < 0) return;
    mixer_->SetSourceVolume(slot_, volume_);
    mixer_->SetSourcePitch(slot_, pitch_);
    mixer_->SetSourceLoop(slot_, loop_);
    mixer_->SetSourceGroup(slot_, output_);
}

}  // namespace Engine
