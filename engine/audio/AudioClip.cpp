#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

namespace {
// The least a streamed clip decodes at a time: a few audio callbacks' worth.
constexpr std::size_t kStreamPieceFrames = 4096;
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(data.size() / static_cast<std::size_t>(channels)),
      data_(std::move(data)),
      decoded_(frames_) {}

void AudioClip::Check(const std::string& name, int channels, int frequency) {
    if (channels < 1 || channels > 2)
        throw std::invalid_argument(fmt::format("clip {}: {} channels (expected 1 or 2)", name, channels));
    if (frequency <= 0)
        throw std::invalid_argument(fmt::format("clip {}: sample rate {} (expected > 0)", name, frequency));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> samples) {
    Check(name, channels, frequency);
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

std::shared_ptr<const AudioClip> AudioClip::FromStream(std::string name, int channels, int frequency,
                                                       std::size_t frames, std::unique_ptr<AudioStream> stream) {
    Check(name, channels, frequency);
    if (!stream) throw std::invalid_argument(fmt::format("clip {}: no stream", name));
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, {}));
    clip->frames_ = frames;
    clip->decoded_ = 0;
    clip->stream_ = std::move(stream);
    return clip;
}

void AudioClip::Decode(std::size_t frames) const {
    const std::lock_guard<std::mutex> lock(decoding_);
    frames = std::min(frames, samples());
    std::size_t done = decoded_.load(std::memory_order_relaxed);
    const auto channels = static_cast<std::size_t>(channels_);
    if (stream_ && data_.empty()) data_.resize(samples() * channels);
    while (stream_ && done < frames) {
        const std::size_t want = std::min(samples() - done, std::max(frames - done, kStreamPieceFrames));
        const std::size_t read = stream_->Read(data_.data() + done * channels, want);
        done += read;
        if (read < want || done == samples()) {
            // The rest, if the stream ended early, stays silent.
            stream_.reset();
            done = samples();
        }
    }
    decoded_.store(std::max(done, decoded_.load(std::memory_order_relaxed)), std::memory_order_release);
}

}  // namespace Engine
