#pragma once
#include "engine/audio/AudioBackend.h"

namespace Engine {

// Holds the mixer's output and renders nothing: headless runs and machines
// without a sound device. Play requests then find the queue full and are
// dropped, which costs nothing and changes nothing the game can see.
class NullAudioBackend final : public AudioBackend {
public:
    using AudioBackend::AudioBackend;
    std::string Describe() const override { return "no audio output"; }
};

}  // namespace Engine
