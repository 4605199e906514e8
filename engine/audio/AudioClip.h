#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace Engine {

// An immutable piece of PCM sound: interleaved float samples in [-1, 1], one
// or two channels, at its own sample rate. Clips are shared (a source and any
// number of playing voices hold the same one), so they are made only as
// shared pointers to const. A streamed clip (FromStream) knows its length
// from the start and decodes its samples in order as they are first asked
// for, on the asking thread: the audio device's while it plays, so loading
// and a run that plays nothing (headless) cost no decoding.
class AudioClip {
public:
    // Throws std::invalid_argument unless channels is 1 or 2, frequency is
    // positive and samples holds whole frames.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> samples);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int frequency,
                                                      const std::vector<std::int16_t>& samples);

    // A clip of `frames` frames whose samples the stream gives as they are
    // needed; frames it does not give (it ends early) are silence. Throws as
    // FromFloat, and std::invalid_argument for no stream.
    static std::shared_ptr<const AudioClip> FromStream(std::string name, int channels, int frequency,
                                                       std::size_t frames, std::unique_ptr<AudioStream> stream);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Length in sample frames (one sample per channel each).
    std::size_t samples() const { return frames_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    // Interleaved samples, samples() * channels() of them (a streamed clip
    // decodes what it has not yet).
    const std::vector<float>& data() const {
        Decoded(samples());
        return data_;
    }
    // The interleaved samples with at least the first min(frames,
    // samples()) frames decoded; the one call a mixer makes from the audio
    // thread. Cheap once they are.
    const float* Decoded(std::size_t frames) const {
        if (frames > decoded_.load(std::memory_order_acquire)) Decode(frames);
        return data_.data();
    }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
    void Decode(std::size_t frames) const;
    static void Check(const std::string& name, int channels, int frequency);

    std::string name_;
    int channels_;
    int frequency_;
    std::size_t frames_;
    // A streamed clip's are made at its first decoding and written in order
    // up to decoded_ frames while stream_ lasts.
    mutable std::vector<float> data_;
    mutable std::atomic<std::size_t> decoded_{0};
    mutable std::unique_ptr<AudioStream> stream_;
    mutable std::mutex decoding_;
};

}  // namespace Engine
