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

// An immutable piece of PCM sound: interleaved samples in [-1, 1], one or two
// channels, at its own sample rate, kept as floats or as 16-bit integers
// (half the memory; 16-bit samples scale to floats exactly, so a 16-bit
// file sounds the same either way). Clips are shared (a source and any
// number of playing voices hold the same one), so they are made only as
// shared pointers to const. A streamed clip (FromStream) knows its length
// from the start and decodes its samples in order as they are first asked
// for, on the asking thread: the audio device's while it plays, so loading
// and a run that plays nothing (headless) cost no decoding.
class AudioClip {
public:
    enum class SampleFormat : std::int32_t { Float = 0, Int16 = 1 };

    // Throw std::invalid_argument unless channels is 1 or 2, frequency is
    // positive and samples holds whole frames.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> samples);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int frequency,
                                                      std::vector<std::int16_t> samples);

    // A clip of `frames` frames whose samples the stream gives as they are
    // needed, kept in `kept`: as 16-bit integers each is rounded to the
    // nearest step (1/32768). Frames the stream does not give (it ends
    // early) are silence. Throws as FromFloat, and std::invalid_argument for
    // no stream.
    static std::shared_ptr<const AudioClip> FromStream(std::string name, int channels, int frequency,
                                                       std::size_t frames, std::unique_ptr<AudioStream> stream,
                                                       SampleFormat kept = SampleFormat::Float);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Length in sample frames (one sample per channel each).
    std::size_t samples() const { return frames_; }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    SampleFormat format() const { return format_; }
    // A copy of the interleaved samples as floats, samples() * channels() of
    // them (a streamed clip decodes what it has not yet); for tools and tests.
    std::vector<float> data() const;
    // The interleaved samples in the clip's format (the other is null), with
    // at least the first min(frames, samples()) frames decoded; the calls a
    // mixer makes from the audio thread. Cheap once they are.
    const float* Decoded(std::size_t frames) const {
        Decode(frames);
        return floats_.empty() ? nullptr : floats_.data();
    }
    const std::int16_t* Decoded16(std::size_t frames) const {
        Decode(frames);
        return shorts_.empty() ? nullptr : shorts_.data();
    }

private:
    AudioClip(std::string name, int channels, int frequency, SampleFormat format, std::size_t frames);
    void Decode(std::size_t frames) const {
        if (frames > decoded_.load(std::memory_order_acquire)) DecodeMore(frames);
    }
    void DecodeMore(std::size_t frames) const;
    // Reads `frames` frames from the stream into the samples from frame `at`.
    std::size_t Read(std::size_t at, std::size_t frames) const;
    static void Check(const std::string& name, int channels, int frequency, std::size_t samples);

    std::string name_;
    int channels_;
    int frequency_;
    SampleFormat format_;
    std::size_t frames_;
    // One of the two holds the samples. A streamed clip's are made at its
    // first decoding and written in order up to decoded_ frames while
    // stream_ lasts.
    mutable std::vector<float> floats_;
    mutable std::vector<std::int16_t> shorts_;
    mutable std::atomic<std::size_t> decoded_{0};
    mutable std::unique_ptr<AudioStream> stream_;
    mutable std::mutex decoding_;
};

}  // namespace Engine
