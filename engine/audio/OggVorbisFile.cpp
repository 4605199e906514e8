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

constexpr int kChunkFrames = 4096;

struct Decoder {
    stb_vorbis* handle = nullptr;
    ~Decoder() {
        if (handle) stb_vorbis_close(handle);
    }
};

}  // namespace

std::shared_ptr<const AudioClip> OggVorbisFile::Parse(const std::vector<std::uint8_t>& bytes,
                                                      const std::string& source, std::string clipName) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw AudioLoadError(fmt::format("{}: the file is too large", source));
    int error = 0;
    Decoder decoder;
    decoder.handle = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!decoder.handle)
        throw AudioLoadError(fmt::format("{}: not an Ogg Vorbis stream (decoder error {})", source, error));
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.handle);
    if (info.channels != 1 && info.channels != 2)
        throw AudioLoadError(fmt::format("{}: {} channels, expected 1 or 2", source, info.channels));
    if (info.sample_rate == 0 || info.sample_rate > 768000)
        throw AudioLoadError(fmt::format("{}: sample rate {} Hz is out of range", source, info.sample_rate));

    const std::size_t maxFrames = std::size_t{info.sample_rate} * kMaxSeconds;
    const auto channels = static_cast<std::size_t>(info.channels);
    std::vector<float> samples;
    std::vector<float> chunk(kChunkFrames * channels);
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(decoder.handle, info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        // Lossy coding overshoots a little near full scale.
        for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * channels; ++i)
            samples.push_back(std::clamp(chunk[i], -1.0f, 1.0f));
        if (samples.size() > maxFrames * channels)
            throw AudioLoadError(fmt::format("{}: longer than {} s", source, kMaxSeconds));
    }
    if (samples.empty()) throw AudioLoadError(fmt::format("{}: the stream holds no sound", source));
    return AudioClip::FromFloat(std::move(clipName), info.channels, static_cast<int>(info.sample_rate),
                                std::move(samples));
}

}  // namespace Engine
