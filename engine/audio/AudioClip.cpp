#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> samples) {
    if (channels < 1 || channels > 2)
        throw std::invalid_argument(fmt::format("clip {}: {} channels (expected 1 or 2)", name, channels));
    if (frequency <= 0)
        throw std::invalid_argument(fmt::format("clip {}: sample rate {} (expected > 0)", name, frequency));
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument(fmt::format("clip {}: {} samples is not a whole number of frames",
                                                name, samples.size()));
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int channels, int frequency,
                                                      const std::vector<std::int16_t>& samples) {
    std::vector<float> data(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) data[i] = static_cast<float>(samples[i]) / 32768.0f;
    return FromFloat(std::move(name), channels, frequency, std::move(data));
}

}  // namespace Engine
