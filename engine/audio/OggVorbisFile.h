#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Ogg Vorbis streams (stb_vorbis), mono or stereo, decoded whole into a clip
// when they load: the mixer then plays them like any other PCM. Used for the
// music and long sounds, which would be large as WAV. A stream that does not
// decode, has another channel count, or would decode to more than
// kMaxSeconds of sound throws AudioLoadError with the source and the fault.
class OggVorbisFile {
public:
    static constexpr int kMaxSeconds = 600;

    // source names the data in error messages.
    static std::shared_ptr<const AudioClip> Parse(const std::vector<std::uint8_t>& bytes,
                                                  const std::string& source, std::string clipName);
};

}  // namespace Engine
