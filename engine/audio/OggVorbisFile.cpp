#include "engine/audio/OggVorbisFile.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/audio/AudioLoadError.h"

// The implementation comes from libstb on the desktop and from
// web/StbLibrary.c in the browser.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Engine {

namespace {

// The file's bytes and the decoder reading them, as a clip plays.
class VorbisStream : public AudioStream {
public:
    VorbisStream(std::vector<std::uint8_t> bytes, const std::string& source) : bytes_(std::move(bytes)) {
        if (bytes_.size() > static_cast<std::size_t>(INT_MAX))
            throw AudioLoadError(fmt::format("{}: the file is too large", source));
        int error = 0;
        handle_ = stb_vorbis_open_memory(bytes_.data(), static_cast<int>(bytes_.size()), &error, nullptr);
        if (!handle_)
            throw AudioLoadError(fmt::format("{}: not an Ogg Vorbis stream (decoder error {})", source, error));
    }
    ~VorbisStream() override { stb_vorbis_close(handle_); }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    stb_vorbis_info info() const { return stb_vorbis_get_info(handle_); }
    // In frames, from the last page's position; 0 when it cannot be told.
    std::size_t length() const {
        const unsigned int frames = stb_vorbis_stream_length_in_samples(handle_);
        return frames == 0xFFFFFFFFu ? 0 : frames;
    }

    std::size_t Read(float* into, std::size_t frames) override {
        const int channels = info().channels;
        std::size_t done = 0;
        while (done < frames) {
            const int ask = static_cast<int>(std::min<std::size_t>(frames - done, INT_MAX / 2));
            const int got = stb_vorbis_get_samples_float_interleaved(handle_, channels, into + done * channels,
                                                                     ask * channels);
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        // Lossy coding overshoots a little near full scale.
        std::transform(into, into + done * channels, into, [](float s) { return std::clamp(s, -1.0f, 1.0f); });
        return done;
    }

private:
    std::vector<std::uint8_t> bytes_;
    stb_vorbis* handle_ = nullptr;
};

}  // namespace

std::shared_ptr<const AudioClip> OggVorbisFile::Parse(const std::vector<std::uint8_t>& bytes,
                                                      const std::string& source, std::string clipName) {
    auto stream = std::make_unique<VorbisStream>(bytes, source);
    const stb_vorbis_info info = stream->info();
    if (info.channels != 1 && info.channels != 2)
        throw AudioLoadError(fmt::format("{}: {} channels, expected 1 or 2", source, info.channels));
    if (info.sample_rate == 0 || info.sample_rate > 768000)
        throw AudioLoadError(fmt::format("{}: sample rate {} Hz is out of range", source, info.sample_rate));
    const std::size_t frames = stream->length();
    if (frames > std::size_t{info.sample_rate} * kMaxSeconds)
        throw AudioLoadError(fmt::format("{}: longer than {} s", source, kMaxSeconds));
    if (frames == 0) throw AudioLoadError(fmt::format("{}: the stream holds no sound", source));
    // Kept as 16-bit samples: half the memory of floats, and the rounding is
    // far below what lossy coding already changes.
    return AudioClip::FromStream(std::move(clipName), info.channels, static_cast<int>(info.sample_rate), frames,
                                 std::move(stream), AudioClip::SampleFormat::Int16);
}

}  // namespace Engine
