#pragma once
#include <cstddef>

namespace Engine {

// Where a streamed clip's samples come from: decoded in order, a piece at a
// time, as the clip is played (see AudioClip::FromStream).
class AudioStream {
public:
    virtual ~AudioStream() = default;
    // Writes up to `frames` frames of interleaved samples into `into` and
    // returns how many; fewer only at the end of the stream.
    virtual std::size_t Read(float* into, std::size_t frames) = 0;
};

}  // namespace Engine
