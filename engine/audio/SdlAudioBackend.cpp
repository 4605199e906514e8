/*
 * Plays a mixer through SDL, whose audio thread pulls each buffer by calling Fill. OpenDevice
 * tries the SDL device and falls back to a backend without sound, so its caller gets a backend
 * either way. Start records each step it completes, and the destructor undoes just those, even
 * after a start that failed halfway.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

void Fill(void* mixer, Uint8* stream, int bytes) {
    // A stereo frame of floats takes 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

// Here rather than beside the base class: only the desktop opens its device
// through SDL (the browser build has its own backend and leaves SDL out).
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

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(AudioMixer& mixer, std::string* error) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(mixer));
    // On failure the half-started backend is destroyed on return. Start has copied the error text
    // by then, before the clean-up makes further SDL calls.
    if (!backend->Start(error)) return nullptr;
    return backend;
}

bool SdlAudioBackend::Start(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return false;
    }
    initialised_ = true;
    if (const char* driver = SDL_GetCurrentAudioDriver()) driver_ = driver;
    SDL_AudioSpec want{};
    want.freq = mixer().sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = Fill;
    want.userdata = &mixer();
    // No allowed changes: SDL converts to whatever the device really does.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        *error = SDL_GetError();
        return false;
    }
    // SDL opens a device paused; the callbacks begin only with this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    // The device belongs to the audio subsystem, so it is closed before that is shut down.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::Describe() const {
    return fmt::format("SDL {} driver, {} Hz stereo, {}-frame buffer", driver_, mixer().sampleRate(), kBufferFrames);
}

}  // namespace Engine
