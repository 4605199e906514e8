#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Ogg Vorbis streams (stb_vorbis), mono or stereo. The clip is streamed: it
// keeps the file's bytes and decodes them as it plays (AudioClip::FromStream)
// into 16-bit samples,
// so loading reads only the headers and the length. Used for the music and
// long sounds, which would be large as WAV. A stream whose headers do not
// decode, that has another channel count, whose length cannot be told or is
// more than kMaxSeconds of sound throws AudioLoadError with the source and
// the fault.
class OggVorbisFile {
public:
    static constexpr int kMaxSeconds = 600;

    // source names the data in error messages.
    static std::shared_ptr<const AudioClip> Parse(const std::vector<std::uint8_t>& bytes,
                                                  const std::string& source, std::string clipName);
};

}  // namespace Engine
