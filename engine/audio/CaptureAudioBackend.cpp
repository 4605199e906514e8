/*
 * Grows the recording by two floats per frame and lets the mixer render straight into the new
 * tail.
 */
#include "engine/audio/CaptureAudioBackend.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

void CaptureAudioBackend::Render(int frames) {
    if (frames <= 0) return;
    const std::size_t start = samples_.size();
    samples_.resize(start + 2 * static_cast<std::size_t>(frames));
    mixer().Render(&samples_[start], frames);
}

}  // namespace Engine
