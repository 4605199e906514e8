#include "engine/audio/AudioBackend.h"

#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

namespace Engine {

AudioBackend::AudioBackend(AudioMixer& mixer) : mixer_(mixer) {
    if (!mixer_.ClaimOutput()) throw std::logic_error("audio: the mixer already has a backend");
}

AudioBackend::~AudioBackend() { mixer_.ReleaseOutput(); }

std::unique_ptr<AudioBackend> AudioBackend::OpenDevice(AudioMixer& mixer) {
    std::string error;
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open(mixer, &error);
    if (!backend) {
        Log::Write("Audio: no sound device (" + error + "); playing silently");
        backend = std::make_unique<NullAudioBackend>(mixer);
    } else {
        Log::Write("Audio: " + backend->Describe());
    }
    return backend;
}

}  // namespace Engine
