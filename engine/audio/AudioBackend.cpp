/*
 * Claims the mixer's output for the backend's lifetime; a constructor that throws skips the
 * destructor, so the holder's claim stands.
 */
#include "engine/audio/AudioBackend.h"

#include <stdexcept>

#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioBackend::AudioBackend(AudioMixer& mixer) : mixer_(mixer) {
    if (!mixer_.ClaimOutput()) throw std::logic_error("audio: the mixer already has a backend");
}

AudioBackend::~AudioBackend() { mixer_.ReleaseOutput(); }

}  // namespace Engine
