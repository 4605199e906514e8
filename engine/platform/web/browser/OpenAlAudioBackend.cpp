/*
 * Plays the mixer's output through a streaming OpenAL source in the browser. Start fills and
 * queues the whole set of buffers before playback begins; after that, each Feed call refills those
 * the source has finished. Both go through Queue, which renders one block into block_ and hands it
 * to OpenAL. The page functions suspend, resume and report the audio context beneath.
 */
#include "engine/platform/web/browser/OpenAlAudioBackend.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"

// The page side, in JavaScript: the context is emscripten OpenAL's own.
EM_JS(void, twirl_audio_resume, (), {
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended')
        AL.currentCtx.audioCtx.resume();
});

// Only a running context is suspended, and resume likewise acts only on a suspended one, so
// repeated calls do nothing.
EM_JS(void, twirl_audio_suspend, (), {
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'running')
        AL.currentCtx.audioCtx.suspend();
});

EM_JS(char*, twirl_audio_state, (), {
    const state = typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'closed';
    const size = lengthBytesUTF8(state) + 1;
    const out = _malloc(size);
    stringToUTF8(state, out, size);
    return out;
});

namespace {

// AL_EXT_float32, which emscripten's OpenAL has: the mixer's own samples.
constexpr ALenum kStereoFloat32 = 0x10011;

}  // namespace

namespace Engine {

// Two floats per frame, left and right, in one block that is reused for every buffer.
OpenAlAudioBackend::OpenAlAudioBackend(AudioMixer& mixer)
    : AudioBackend(mixer), block_(static_cast<std::size_t>(kBufferFrames) * 2) {}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(AudioMixer& mixer, std::string* error) {
    std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend(mixer));
    // A failed Start may leave a device, context or source behind; destroying backend here
    // releases them through the destructor.
    if (!backend->Start(error)) return nullptr;
    return backend;
}

bool OpenAlAudioBackend::Start(std::string* error) {
    device_ = alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        *error = "the browser has no Web Audio";
        return false;
    }
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    for (unsigned buffer : buffers_) Queue(buffer);
    alSourcePlay(source_);
    if (alGetError() != AL_NO_ERROR) {
        *error = "OpenAL refused the stream";
        return false;
    }
    return true;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    if (source_ != 0) {
        // The source stops and goes before its buffers, because OpenAL refuses to delete a buffer
        // that is still queued on a source.
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

void OpenAlAudioBackend::Queue(unsigned buffer) {
    mixer().Render(block_.data(), kBufferFrames);
    // OpenAL copies the samples during this call, so block_ is free for the next render. The size
    // is in bytes, 8 for each stereo frame.
    alBufferData(buffer, kStereoFloat32, block_.data(), static_cast<ALsizei>(block_.size() * sizeof(float)),
                 mixer().sampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
}

// Must be called often enough that the queued buffers do not run out between calls, or the sound
// breaks off.
void OpenAlAudioBackend::Feed() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        // Buffers come off the queue oldest first and go back on its end, so the sound stays in
        // order.
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    ALint state = AL_PLAYING;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source that has played all its buffers stops by itself, and queueing more does not start
    // it again.
    if (state != AL_PLAYING) alSourcePlay(source_);
}

void OpenAlAudioBackend::ResumeAfterGesture() { twirl_audio_resume(); }

void OpenAlAudioBackend::Suspend() { twirl_audio_suspend(); }

std::string OpenAlAudioBackend::State() {
    std::unique_ptr<char, decltype(&std::free)> state(twirl_audio_state(), &std::free);
    return state.get();
}

std::string OpenAlAudioBackend::Describe() const {
    return fmt::format("OpenAL on Web Audio, {} Hz stereo, {} buffers of {} frames", mixer().sampleRate(), kBuffers,
                       kBufferFrames);
}

}  // namespace Engine
