#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

class AudioRenderer;
struct AudioClipUse;
struct MixerControls;

// What an exposed mixer parameter drives on its group.
enum class AudioMixerParameter : std::int32_t {
    Volume = 0,         // decibels
    LowpassCutoff = 1,  // hertz
};

// The sound graph of a World: groups (buses) under a master group, the
// parameters the game sets by name, and the sources' voices. Everything here
// is main-thread API except Render, which the one backend holding the output
// calls from the audio thread. The two sides share only fixed control slots
// and a lock-free command queue, so neither waits for or allocates under the
// other.
class AudioMixer {
public:
    static constexpr int kDefaultSampleRate = 48000;
    // Volumes at or below kMinVolumeDb are silence.
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;
    static constexpr float kMinCutoffHz = 10.0f;
    static constexpr float kOpenCutoffHz = 22000.0f;

    // Throws std::invalid_argument for a rate outside 8 kHz to 192 kHz.
    explicit AudioMixer(int sampleRate = kDefaultSampleRate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }
    AudioMixerGroup& master() { return *groups_.front(); }

    // A group under parent (the master when null). Throws std::runtime_error
    // when all group slots are taken, std::invalid_argument for a parent of
    // another mixer.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // The first group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Makes a group's volume (starting at 0 dB) or low-pass cut-off (starting
    // open at kOpenCutoffHz; exposing it puts the filter on the group)
    // settable by name. Throws std::invalid_argument for a name already
    // exposed or a group of another mixer.
    void ExposeParameter(std::string name, AudioMixerGroup& group, AudioMixerParameter parameter);
    // False, and nothing changes, when the name is not exposed. Volumes are
    // clamped to [kMinVolumeDb, kMaxVolumeDb], cut-offs to
    // [kMinCutoffHz, kOpenCutoffHz].
    bool SetFloat(std::string_view name, float value);
    // The value last set (after clamping), or the starting value; false, and
    // value untouched, when the name is not exposed.
    bool GetFloat(std::string_view name, float& value) const;

    // Seconds of sound rendered so far.
    double dspTime() const;
    // Play and stop requests lost because the queue was full: the audio
    // thread fell behind, or no backend renders this mixer.
    std::uint64_t droppedCommands() const { return dropped_; }

    // Audio thread: fills frames of interleaved stereo at sampleRate().
    void Render(float* out, int frames);

private:
    friend class AudioSource;
    friend class AudioBackend;

    struct Exposed {
        std::string name;
        int group;
        AudioMixerParameter parameter;
        float value;
    };

    // For AudioSource: a source slot, or -1 when all are taken.
    int AcquireSource();
    void ReleaseSource(int slot);
    void SetSourceVolume(int slot, float volume);
    void SetSourcePitch(int slot, float pitch);
    void SetSourceLoop(int slot, bool loop);
    // group must belong to this mixer; null routes to the master.
    void SetSourceGroup(int slot, const AudioMixerGroup* group);
    void Play(int slot, const std::shared_ptr<const AudioClip>& clip);
    void PlayOneShot(int slot, const std::shared_ptr<const AudioClip>& clip, float volumeScale);
    void Stop(int slot);

    // For AudioBackend: one backend renders a mixer at a time.
    bool ClaimOutput() { return !outputClaimed_.exchange(true); }
    void ReleaseOutput() { outputClaimed_.store(false); }

    void Post(AudioCommandQueue::Command::Type type, int slot, const std::shared_ptr<const AudioClip>& clip,
              float volumeScale);
    // The clip's use, taking a free slot when it has none; null when every
    // slot is taken (which the slot count rules out).
    AudioClipUse* UseOf(const std::shared_ptr<const AudioClip>& clip);
    void ReleaseIdleClips();
    void Push(const Exposed& parameter);
    Exposed* FindExposed(std::string_view name);
    void CheckOwn(const AudioMixerGroup& group, const char* what) const;

    int sampleRate_;
    std::unique_ptr<MixerControls> controls_;
    std::unique_ptr<AudioRenderer> renderer_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
    std::vector<bool> sourceUsed_;
    // One past the last clip use slot ever taken; the slots beyond are free.
    std::size_t clipUsesEnd_ = 0;
    std::uint64_t dropped_ = 0;
    std::atomic<bool> outputClaimed_{false};
};

}  // namespace Engine
