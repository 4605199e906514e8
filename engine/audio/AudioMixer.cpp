/*
 * Keeps the main thread's side of the sound graph and passes it to the renderer through the shared
 * MixerControls. Levels, routing and loop flags are written straight into atomic slots, where the
 * latest value wins, while plays and stops travel in order through the command queue. Each clip
 * named by a command is held in a clip use slot until the audio thread is done with it. There is
 * no periodic update: idle clips are let go whenever the next command is posted.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/AudioRenderer.h"
#include "engine/audio/MixerControls.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// Decibels to a linear factor: 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10. The floor of -80
// dB is cut to true zero instead of 0.0001.
float GainOf(float db) { return db <= AudioMixer::kMinVolumeDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

float Clamped(AudioMixerParameter parameter, float value) {
    if (parameter == AudioMixerParameter::Volume)
        return std::clamp(value, AudioMixer::kMinVolumeDb, AudioMixer::kMaxVolumeDb);
    return std::clamp(value, AudioMixer::kMinCutoffHz, AudioMixer::kOpenCutoffHz);
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate),
      controls_(std::make_unique<MixerControls>()),
      sourceUsed_(MixerControls::kMaxSources, false) {
    if (sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument(fmt::format("mixer sample rate {} Hz is out of range", sampleRate));
    // The renderer works on *controls_, so controls_ is created before it and, being declared
    // earlier, destroyed after it.
    renderer_ = std::make_unique<AudioRenderer>(*controls_, sampleRate);
    // The master must take index 0: sources without a group are routed to 0, and master() returns
    // the first group.
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", 0, nullptr)));
    controls_->groups[0].active.store(true, std::memory_order_release);
}

// Defined here because the header only forward-declares the types that the unique pointers delete.
AudioMixer::~AudioMixer() = default;

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent) CheckOwn(*parent, "parent");
    // Groups are not removed, so a group's place in the list serves as its control slot for the
    // mixer's life. A parent exists before its child and thus has the lower index.
    const int index = static_cast<int>(groups_.size());
    if (index == MixerControls::kMaxGroups)
        throw std::runtime_error(fmt::format("mixer group {}: all {} groups are taken", name, index));
    AudioMixerGroup* above = parent ? parent : &master();
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), index, above)));
    MixerControls::Group& control = controls_->groups[static_cast<std::size_t>(index)];
    control.parent.store(above->index_, std::memory_order_relaxed);
    // Stored last and with release, so a thread that acquires active as true also sees the parent
    // set above.
    control.active.store(true, std::memory_order_release);
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, AudioMixerGroup& group, AudioMixerParameter parameter) {
    CheckOwn(group, "exposed parameter's");
    // Names are unique across the whole mixer, not per group, since SetFloat and GetFloat look
    // them up by name alone.
    if (FindExposed(name)) throw std::invalid_argument(fmt::format("mixer parameter {} is exposed twice", name));
    const float start = parameter == AudioMixerParameter::Volume ? 0.0f : kOpenCutoffHz;
    exposed_.push_back(Exposed{std::move(name), group.index_, parameter, start});
    Push(exposed_.back());
    if (parameter == AudioMixerParameter::LowpassCutoff)
        controls_->groups[static_cast<std::size_t>(group.index_)].lowpass.store(true, std::memory_order_relaxed);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Exposed* parameter = FindExposed(name);
    if (!parameter) return false;
    // The clamped value is what GetFloat reports: setting a volume to -100 stores -80, which
    // GainOf then turns into silence.
    parameter->value = Clamped(parameter->parameter, value);
    Push(*parameter);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const Exposed& e : exposed_)
        if (e.name == name) {
            value = e.value;
            return true;
        }
    return false;
}

double AudioMixer::dspTime() const {
    // The clock follows rendered frames, not wall time: 96000 frames at 48000 Hz are 2 seconds.
    return static_cast<double>(controls_->renderedFrames.load(std::memory_order_acquire)) / sampleRate_;
}

void AudioMixer::Render(float* out, int frames) { renderer_->Render(out, frames); }

int AudioMixer::AcquireSource() {
    const auto free = std::find(sourceUsed_.begin(), sourceUsed_.end(), false);
    if (free == sourceUsed_.end()) {
        Log::Write(fmt::format("Audio: all {} sources are in use; a new one stays silent", sourceUsed_.size()));
        return -1;
    }
    *free = true;
    const int slot = static_cast<int>(free - sourceUsed_.begin());
    // The slot may have had an earlier owner, so its controls go back to defaults before it is
    // handed out.
    MixerControls::Source& source = controls_->sources[static_cast<std::size_t>(slot)];
    source.volume.store(1.0f, std::memory_order_relaxed);
    source.pitch.store(1.0f, std::memory_order_relaxed);
    source.loop.store(false, std::memory_order_relaxed);
    source.group.store(0, std::memory_order_relaxed);
    return slot;
}

// The stop is posted before the slot is marked free, so whatever a new owner posts comes after it.
// Here and in the setters, slot must be one AcquireSource gave out; its -1 is not checked for.
void AudioMixer::ReleaseSource(int slot) {
    Stop(slot);
    sourceUsed_[static_cast<std::size_t>(slot)] = false;
}

void AudioMixer::SetSourceVolume(int slot, float volume) {
    controls_->sources[static_cast<std::size_t>(slot)].volume.store(volume, std::memory_order_relaxed);
}

void AudioMixer::SetSourcePitch(int slot, float pitch) {
    controls_->sources[static_cast<std::size_t>(slot)].pitch.store(pitch, std::memory_order_relaxed);
}

void AudioMixer::SetSourceLoop(int slot, bool loop) {
    controls_->sources[static_cast<std::size_t>(slot)].loop.store(loop, std::memory_order_relaxed);
}

void AudioMixer::SetSourceGroup(int slot, const AudioMixerGroup* group) {
    controls_->sources[static_cast<std::size_t>(slot)].group.store(group ? group->index_ : 0,
                                                                   std::memory_order_relaxed);
}

void AudioMixer::Play(int slot, const std::shared_ptr<const AudioClip>& clip) {
    // A null clip posts nothing, so it does not stop what the source is playing.
    if (clip) Post(AudioCommandQueue::Command::Type::Play, slot, clip, 1.0f);
}

void AudioMixer::PlayOneShot(int slot, const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    // A negative scale counts as 0, which keeps it from inverting the waveform.
    if (clip) Post(AudioCommandQueue::Command::Type::PlayOneShot, slot, clip, std::max(volumeScale, 0.0f));
}

void AudioMixer::Stop(int slot) { Post(AudioCommandQueue::Command::Type::Stop, slot, nullptr, 1.0f); }

void AudioMixer::Post(AudioCommandQueue::Command::Type type, int slot,
                      const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    // Idle clips go first so that their slots are free for the clip about to be posted.
    ReleaseIdleClips();
    AudioClipUse* use = clip ? UseOf(clip) : nullptr;
    AudioCommandQueue& queue = controls_->commands;
    // UseOf has stored the clip by now, and the queue's release store makes it visible to the
    // audio thread along with the command. A command that does not fit is counted and lost, not
    // retried.
    if ((clip && !use) || !queue.Push(AudioCommandQueue::Command{type, slot, use, volumeScale})) {
        ++dropped_;
        return;
    }
    // The count after the push is this command's number. If five were pushed before it,
    // lastCommand becomes 6 and the clip stays held at least until consumed() reaches 6.
    if (use) use->lastCommand = queue.pushed();
}

// A clip has one use however often it is played. The scan goes on past a free slot because the
// clip may sit further along: with A, empty, B, asking for B returns the third slot, while a new
// clip C fills the second.
AudioClipUse* AudioMixer::UseOf(const std::shared_ptr<const AudioClip>& clip) {
    AudioClipUse* free = nullptr;
    for (std::size_t i = 0; i < clipUsesEnd_; ++i) {
        AudioClipUse& use = controls_->clipUses[i];
        if (use.clip == clip) return &use;
        if (!use.clip && !free) free = &use;
    }
    if (!free && clipUsesEnd_ < controls_->clipUses.size()) free = &controls_->clipUses[clipUsesEnd_++];
    if (free) {
        free->clip = clip;
        // Zero counts as already consumed, so if the push then fails, the next ReleaseIdleClips
        // takes the slot back.
        free->lastCommand = 0;
    }
    return free;
}

// A clip is let go once the audio thread has consumed every command naming it
// and no voice plays it: the consumed count is read first, so a voice started
// by one of those commands is already counted. Its slot is then free.
void AudioMixer::ReleaseIdleClips() {
    const std::uint64_t consumed = controls_->commands.consumed();
    for (std::size_t i = 0; i < clipUsesEnd_; ++i) {
        AudioClipUse& use = controls_->clipUses[i];
        // The reference is dropped on the main thread, so freeing a clip's samples here costs the
        // audio callback nothing.
        if (use.clip && use.lastCommand <= consumed && use.voices.load(std::memory_order_acquire) == 0)
            use.clip.reset();
    }
}

void AudioMixer::Push(const Exposed& parameter) {
    MixerControls::Group& control = controls_->groups[static_cast<std::size_t>(parameter.group)];
    // Volume is converted to a linear gain here, so the slot holds a plain factor and the power is
    // computed once per change.
    if (parameter.parameter == AudioMixerParameter::Volume)
        control.gain.store(GainOf(parameter.value), std::memory_order_relaxed);
    else
        control.cutoffHz.store(parameter.value, std::memory_order_relaxed);
}

AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) {
    for (Exposed& e : exposed_)
        if (e.name == name) return &e;
    return nullptr;
}

void AudioMixer::CheckOwn(const AudioMixerGroup& group, const char* what) const {
    // Group indices mean something only within their own mixer; one from another would address an
    // unrelated slot here.
    if (&group.audioMixer() != this)
        throw std::invalid_argument(fmt::format("mixer: the {} group {} belongs to another mixer", what, group.name()));
}

}  // namespace Engine
