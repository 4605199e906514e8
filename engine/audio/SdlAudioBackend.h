#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// The default SDL2 output device. SDL's audio thread calls the mixer's Render
// for every buffer; SDL converts when the device wants another format or
// rate. SDL_AUDIODRIVER picks the driver ("dummy" plays into nothing at the
// pace of a real device).
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kBufferFrames = 1024;

    // Null, with *error set, when SDL has no usable audio device.
    static std::unique_ptr<SdlAudioBackend> Open(AudioMixer& mixer, std::string* error);
    // Closes the device; SDL waits for a running callback first.
    ~SdlAudioBackend() override;

    std::string Describe() const override;

private:
    explicit SdlAudioBackend(AudioMixer& mixer) : AudioBackend(mixer) {}
    bool Start(std::string* error);

    bool initialised_ = false;
    std::uint32_t device_ = 0;
    std::string driver_;
};

}  // namespace Engine
