/*
 * Holds PCM samples that are either handed over whole or pulled from a stream as far as they are
 * asked for. The factories validate their input and build the clip; whole samples count as decoded
 * at once, while a stream waits for DecodeMore. That runs under a mutex, fills the sample buffer
 * in order through Read and publishes the new frame count in decoded_. Readers check that count
 * first, so a request it already covers takes no lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

namespace {
// The least a streamed clip decodes at a time: a few audio callbacks' worth.
constexpr std::size_t kStreamPieceFrames = 4096;
// What a 16-bit clip reads from its stream at a time, on the stack of the
// decoding thread.
constexpr std::size_t kScratchFrames = 512;
constexpr float kStep = 1.0f / 32768.0f;

// Full scale is lopsided in 16 bits: -1.0 becomes -32768, but 1.0 would become 32768 and is
// clamped to 32767. 0.5 gives 16384.
std::int16_t ToInt16(float sample) {
    return static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768.0f), -32768L, 32767L));
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, SampleFormat format, std::size_t frames)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), format_(format), frames_(frames) {}

// Later code leans on these limits: length() divides by the frequency, and Read's scratch buffer
// has room for two channels.
void AudioClip::Check(const std::string& name, int channels, int frequency, std::size_t samples) {
    if (channels < 1 || channels > 2)
        throw std::invalid_argument(fmt::format("clip {}: {} channels (expected 1 or 2)", name, channels));
    if (frequency <= 0)
        throw std::invalid_argument(fmt::format("clip {}: sample rate {} (expected > 0)", name, frequency));
    if (samples % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument(
            fmt::format("clip {}: {} samples is not a whole number of frames", name, samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels, int frequency,
                                                      std::vector<float> samples) {
    Check(name, channels, frequency, samples.size());
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, SampleFormat::Float, frames));
    clip->floats_ = std::move(samples);
    clip->decoded_ = frames;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int channels, int frequency,
                                                      std::vector<std::int16_t> samples) {
    Check(name, channels, frequency, samples.size());
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, SampleFormat::Int16, frames));
    clip->shorts_ = std::move(samples);
    clip->decoded_ = frames;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromStream(std::string name, int channels, int frequency,
                                                       std::size_t frames, std::unique_ptr<AudioStream> stream,
                                                       SampleFormat kept) {
    // The length is already given in frames, so 0 is passed and the whole-frames test has nothing
    // to refuse.
    Check(name, channels, frequency, 0);
    if (!stream) throw std::invalid_argument(fmt::format("clip {}: no stream", name));
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, kept, frames));
    clip->stream_ = std::move(stream);
    return clip;
}

std::vector<float> AudioClip::data() const {
    // A streamed clip must be decoded to its end before either vector is copied.
    Decode(samples());
    if (format_ == SampleFormat::Float) return floats_;
    std::vector<float> floats(shorts_.size());
    std::transform(shorts_.begin(), shorts_.end(), floats.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) * kStep; });
    return floats;
}

void AudioClip::DecodeMore(std::size_t frames) const {
    // Two threads may ask at once; the one that waits then reads the count the other left and
    // decodes just what is still lacking.
    const std::lock_guard<std::mutex> lock(decoding_);
    frames = std::min(frames, samples());
    std::size_t done = decoded_.load(std::memory_order_relaxed);
    const std::size_t count = samples() * static_cast<std::size_t>(channels_);
    // The buffer gets its full size once, so pointers returned by Decoded stay valid while later
    // pieces are written behind the frames already published. Resizing also zeroes it, which is
    // what makes undelivered frames silent.
    if (stream_ && floats_.empty() && shorts_.empty()) {
        if (format_ == SampleFormat::Float)
            floats_.resize(count);
        else
            shorts_.resize(count);
    }
    while (stream_ && done < frames) {
        // Small requests are rounded up to a piece, but not past the end. For a 10000-frame clip,
        // asking for 100 frames decodes 4096, asking for 5000 brings the count to 8192, and asking
        // for 9000 reads the last 1808 and drops the stream.
        const std::size_t want = std::min(samples() - done, std::max(frames - done, kStreamPieceFrames));
        const std::size_t read = Read(done, want);
        done += read;
        if (read < want || done == samples()) {
            // The rest, if the stream ended early, stays silent.
            stream_.reset();
            done = samples();
        }
    }
    // The release store pairs with the acquire load in Decode: a thread that sees the new count
    // also sees the samples written before it.
    decoded_.store(std::max(done, decoded_.load(std::memory_order_relaxed)), std::memory_order_release);
}

std::size_t AudioClip::Read(std::size_t at, std::size_t frames) const {
    const auto channels = static_cast<std::size_t>(channels_);
    if (format_ == SampleFormat::Float) return stream_->Read(floats_.data() + at * channels, frames);
    float scratch[kScratchFrames * 2];
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t want = std::min(frames - done, kScratchFrames);
        const std::size_t read = stream_->Read(scratch, want);
        // Offsets count samples, not frames: in stereo, frame 4096 + 512 starts at index 9216.
        std::transform(scratch, scratch + read * channels, shorts_.begin() + static_cast<std::ptrdiff_t>((at + done) * channels),
                       ToInt16);
        done += read;
        // A short read means the stream has ended; the smaller total tells DecodeMore so.
        if (read < want) break;
    }
    return done;
}

}  // namespace Engine
