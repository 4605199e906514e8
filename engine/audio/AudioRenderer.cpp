/*
 * Mixes the playing voices into stereo output on the audio thread. Render drains the command
 * queue, which starts and stops voices, then works through the request in blocks. In each block
 * the voices are resampled and added into their groups' buses, and each group filters and scales
 * its bus and passes it on towards the master, which is clamped into the output. Settings come
 * from shared atomics, while play positions, filters and current gains live here, so a changed
 * volume or group gain is ramped on this side.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float kGainStep = 1.0f / AudioRenderer::kRampFrames;

// The clamp makes the last step shorter instead of overshooting. Going from 0 to 1 takes 240
// calls, one per output frame; a change of 0.5 takes 120.
float Slew(float current, float target) { return current + std::clamp(target - current, -kGainStep, kGainStep); }

float ToFloat(float sample) { return sample; }
// Exact: a power of two apart.
float ToFloat(std::int16_t sample) { return static_cast<float>(sample) * (1.0f / 32768.0f); }
}  // namespace

AudioRenderer::AudioRenderer(MixerControls& controls, int sampleRate)
    : controls_(controls),
      sampleRate_(sampleRate),
      buses_(static_cast<std::size_t>(MixerControls::kMaxGroups) * kBlockFrames * 2, 0.0f) {}

void AudioRenderer::Render(float* out, int frames) {
    controls_.commands.Drain([this](const AudioCommandQueue::Command& c) { Apply(c); });
    // A bus holds only kBlockFrames frames, so longer requests are split: 600 frames become 256,
    // 256 and 88. Controls are read again for every block, commands only once per call.
    for (int done = 0; done < frames;) {
        const int n = std::min(kBlockFrames, frames - done);
        RenderBlock(out + 2 * done, n);
        done += n;
    }
    // A negative count must add nothing; cast straight to unsigned it would wrap to a huge number.
    controls_.renderedFrames.fetch_add(static_cast<std::uint64_t>(std::max(frames, 0)),
                                       std::memory_order_release);
}

void AudioRenderer::Apply(const AudioCommandQueue::Command& command) {
    using Type = AudioCommandQueue::Command::Type;
    switch (command.type) {
        case Type::Play:
            // Stopping comes first, or the new voice would be faded out as well. The old voice
            // fades while the new one already plays, so for up to 240 frames both are in use.
            StopVoices(command.source, false);
            StartVoice(command, false);
            break;
        case Type::PlayOneShot:
            StartVoice(command, true);
            break;
        case Type::Stop:
            StopVoices(command.source, true);
            break;
    }
}

void AudioRenderer::StartVoice(const AudioCommandQueue::Command& command, bool oneShot) {
    Voice& voice = TakeVoice();
    const MixerControls::Source& source = controls_.sources[static_cast<std::size_t>(command.source)];
    voice.use = command.clip;
    voice.source = command.source;
    voice.oneShot = oneShot;
    voice.stopping = false;
    voice.position = 0.0;
    voice.volumeScale = oneShot ? command.volumeScale : 1.0f;
    // A new voice starts at its level; only later changes ramp.
    voice.gain = std::clamp(source.volume.load(std::memory_order_relaxed), 0.0f, 1.0f) * voice.volumeScale;
    // Grows with every start, so the smallest value marks the voice TakeVoice gives up first.
    voice.order = nextOrder_++;
    voice.use->voices.fetch_add(1, std::memory_order_relaxed);
}

// A free voice, or else the oldest one, cut off.
AudioRenderer::Voice& AudioRenderer::TakeVoice() {
    Voice* oldest = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.use) return v;
        if (v.order < oldest->order) oldest = &v;
    }
    EndVoice(*oldest);
    return *oldest;
}

void AudioRenderer::StopVoices(int source, bool oneShotsToo) {
    for (Voice& v : voices_) {
        // A voice already fading is skipped, since a second stop would set fadeLeft back to the
        // full length and prolong it.
        if (!v.use || v.source != source || v.stopping || (v.oneShot && !oneShotsToo)) continue;
        v.stopping = true;
        v.fadeLeft = kRampFrames;
    }
}

void AudioRenderer::EndVoice(Voice& voice) {
    // The release pairs with the mixer's check before it lets the clip go.
    voice.use->voices.fetch_sub(1, std::memory_order_release);
    voice.use = nullptr;
}

void AudioRenderer::RefreshGroups() {
    for (int g = 0; g < MixerControls::kMaxGroups; ++g) {
        const MixerControls::Group& control = controls_.groups[static_cast<std::size_t>(g)];
        GroupState& state = groups_[static_cast<std::size_t>(g)];
        // The acquire makes everything written before active visible here. A new group takes its
        // gain as it stands, with no ramp from the default of 1.
        if (!state.live && control.active.load(std::memory_order_acquire)) {
            state.live = true;
            state.gain = control.gain.load(std::memory_order_relaxed);
        }
        // Like live, this switches on once and stays on. The cut-off of -1 lies outside the usable
        // range, so RunGroup sees a change and computes the coefficients before it filters.
        if (state.live && !state.lowpass && control.lowpass.load(std::memory_order_relaxed)) {
            state.lowpass = true;
            state.filter.Reset();
            state.cutoffHz = -1.0f;
        }
    }
}

// Falls back to the master, group 0, for an index out of range or a group not live yet, whose bus
// RenderBlock has not cleared.
int AudioRenderer::RouteOf(int source) const {
    const int g = controls_.sources[static_cast<std::size_t>(source)].group.load(std::memory_order_relaxed);
    return g > 0 && g < MixerControls::kMaxGroups && groups_[static_cast<std::size_t>(g)].live ? g : 0;
}

void AudioRenderer::RenderBlock(float* out, int frames) {
    // Refreshing comes first so that the clearing, RouteOf and MixGroups agree for the whole block
    // on which groups are live.
    RefreshGroups();
    for (int g = 0; g < MixerControls::kMaxGroups; ++g)
        if (groups_[static_cast<std::size_t>(g)].live) std::fill_n(Bus(g), 2 * frames, 0.0f);
    for (Voice& v : voices_)
        if (v.use) MixVoice(v, frames);
    MixGroups(out, frames);
}

void AudioRenderer::MixVoice(Voice& voice, int frames) {
    const MixerControls::Source& source = controls_.sources[static_cast<std::size_t>(voice.source)];
    const AudioClip& clip = *voice.use->clip;
    const float pitch = std::max(0.0f, source.pitch.load(std::memory_order_relaxed));
    VoiceMix mix;
    mix.loop = !voice.oneShot && source.loop.load(std::memory_order_relaxed);
    // A 44100 Hz clip at pitch 1 on a 48000 Hz output advances 0.91875 clip frames per output
    // frame. At pitch 0 the position stands still.
    mix.step = pitch * clip.frequency() / sampleRate_;
    mix.target = std::clamp(source.volume.load(std::memory_order_relaxed), 0.0f, 1.0f) * voice.volumeScale;
    mix.length = clip.samples();
    // 0 for mono, so both output sides read the same sample, and 1 for stereo. MixFrames also
    // takes the length of a frame from it, as right + 1.
    mix.right = static_cast<std::size_t>(clip.channels()) - 1;
    mix.bus = Bus(RouteOf(voice.source));
    // A streamed clip decodes as far as this block reads (and one frame on).
    const auto reach = static_cast<std::size_t>(voice.position + mix.step * frames) + 2;
    if (clip.format() == AudioClip::SampleFormat::Int16)
        MixFrames(voice, clip.Decoded16(reach), mix, frames);
    else
        MixFrames(voice, clip.Decoded(reach), mix, frames);
}

template <typename Sample>
void AudioRenderer::MixFrames(Voice& voice, const Sample* data, const VoiceMix& mix, int frames) {
    const double length = static_cast<double>(mix.length);
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!mix.loop) {
                EndVoice(voice);
                return;
            }
            // Keeps the fraction past the end, so the loop stays in time: position 1000.5 in a
            // clip of 1000 frames becomes 0.5.
            voice.position = std::fmod(voice.position, length);
        }
        float gain = voice.gain = Slew(voice.gain, mix.target);
        if (voice.stopping) {
            if (voice.fadeLeft == 0) {
                EndVoice(voice);
                return;
            }
            // Scales only the local gain, so the volume ramp in voice.gain runs on independently.
            // The factors go from 240/240 down to 1/240, and the next frame ends the voice.
            gain *= static_cast<float>(voice.fadeLeft--) / kRampFrames;
        }
        // Linear interpolation; past the end a loop continues at its start,
        // anything else fades into silence.
        const auto at = static_cast<std::size_t>(voice.position);
        const auto frac = static_cast<float>(voice.position - static_cast<double>(at));
        const std::size_t next = at + 1 < mix.length ? at + 1 : 0;
        const float keep = at + 1 < mix.length || mix.loop ? 1.0f : 0.0f;
        const Sample* a = data + at * (mix.right + 1);
        const Sample* b = data + next * (mix.right + 1);
        const float left = ToFloat(a[0]), right = ToFloat(a[mix.right]);
        // With left at 0.4, the next frame at 0.8 and frac at 0.25, this adds gain * 0.5.
        mix.bus[2 * i] += gain * (left + (keep * ToFloat(b[0]) - left) * frac);
        mix.bus[2 * i + 1] += gain * (right + (keep * ToFloat(b[mix.right]) - right) * frac);
        voice.position += mix.step;
    }
}

// Children were made after their parents, so walking the groups backwards
// finishes every child before its parent; the master writes the output.
void AudioRenderer::MixGroups(float* out, int frames) {
    for (int g = MixerControls::kMaxGroups - 1; g > 0; --g) {
        if (!groups_[static_cast<std::size_t>(g)].live) continue;
        RunGroup(g, frames);
        int parent = controls_.groups[static_cast<std::size_t>(g)].parent.load(std::memory_order_relaxed);
        // A parent must have a lower index: the bus of a higher one has already been passed on in
        // this walk, and the sound would be lost. Such a group goes to the master instead.
        if (parent < 0 || parent >= g) parent = 0;
        const float* bus = Bus(g);
        float* into = Bus(parent);
        for (int i = 0; i < 2 * frames; ++i) into[i] += bus[i];
    }
    RunGroup(0, frames);
    const float* master = Bus(0);
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(master[i], -1.0f, 1.0f);
}

void AudioRenderer::RunGroup(int group, int frames) {
    const MixerControls::Group& control = controls_.groups[static_cast<std::size_t>(group)];
    GroupState& state = groups_[static_cast<std::size_t>(group)];
    float* bus = Bus(group);
    if (state.lowpass) {
        const float cutoff = control.cutoffHz.load(std::memory_order_relaxed);
        // Coefficients are recomputed only when the cut-off has changed. At 48 kHz the limit below
        // is 21600 Hz, so the control's default of 22000 bypasses the filter.
        if (cutoff != state.cutoffHz) {
            state.filter.SetCutoff(cutoff, sampleRate_);
            state.cutoffHz = cutoff;
        }
        // Wide open, the filter would only ring near the top of the band.
        if (cutoff < BiquadLowpass::kHighestCutoff * sampleRate_)
            state.filter.Process(bus, frames);
        else
            state.filter.Reset();
    }
    const float target = control.gain.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        state.gain = Slew(state.gain, target);
        bus[2 * i] *= state.gain;
        bus[2 * i + 1] *= state.gain;
    }
}

}  // namespace Engine
