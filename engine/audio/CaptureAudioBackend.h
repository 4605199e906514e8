#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Renders on the caller's thread into memory, so tests can read exactly what
// a device would have played.
class CaptureAudioBackend final : public AudioBackend {
public:
    using AudioBackend::AudioBackend;

    // Renders the next frames and appends them to samples().
    void Render(int frames);
    // Everything rendered since the last Clear, interleaved stereo.
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / 2; }
    float Left(std::size_t frame) const { return samples_[2 * frame]; }
    float Right(std::size_t frame) const { return samples_[2 * frame + 1]; }
    void Clear() { samples_.clear(); }

    std::string Describe() const override { return "capture into memory"; }

private:
    std::vector<float> samples_;
};

}  // namespace Engine
