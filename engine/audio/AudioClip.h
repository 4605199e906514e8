#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An immutable piece of PCM sound: interleaved float samples in [-1, 1], one
// or two channels, at its own sample rate. Clips are shared (a source and any
// number of playing voices hold the same one), so they are made only as
// shared pointers to const.
class AudioClip {
public:
    // Throws std::invalid_argument unless channels is 1 or 2, frequency is
    // positive and samples holds whole frames.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> samples);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int frequency,
                                                      const std::vector<std::int16_t>& samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Length in sample frames (one sample per channel each).
    std::size_t samples() const { return data_.size() / static_cast<std::size_t>(channels_); }
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    // Interleaved samples, samples() * channels() of them.
    const std::vector<float>& data() const { return data_; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace Engine
