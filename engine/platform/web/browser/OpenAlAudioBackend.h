#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

// As OpenAL names them (alc.h).
struct ALCcontext_struct;
struct ALCdevice_struct;

namespace Engine {

// The browser's sound output: emscripten's OpenAL, which plays through Web
// Audio. The page has no audio thread, so the main loop feeds it: Feed()
// renders the mixer into every buffer the source has finished and queues it
// again, keeping kBuffers buffers of kBufferFrames ahead (about 85 ms at
// 48 kHz), enough to ride out a late frame. When the page stalls (a hidden
// tab) the source runs dry and Feed() starts it again.
//
// Browsers let sound start only from a tap or click: open this from one (or
// after one), and call ResumeAfterGesture() on later ones in case the
// browser suspended it.
class OpenAlAudioBackend final : public AudioBackend {
public:
    static constexpr int kBufferFrames = 1024;
    static constexpr int kBuffers = 4;

    // Null, with *error set, when the browser has no Web Audio.
    static std::unique_ptr<OpenAlAudioBackend> Open(AudioMixer& mixer, std::string* error);
    ~OpenAlAudioBackend() override;

    void Feed();
    static void ResumeAfterGesture();
    // Silences the output at once (a hidden page); ResumeAfterGesture, which
    // needs no new gesture for a context that ran before, brings it back.
    static void Suspend();
    // The browser's audio context state: "running", "suspended", ...
    static std::string State();

    std::string Describe() const override;

private:
    explicit OpenAlAudioBackend(AudioMixer& mixer);
    bool Start(std::string* error);
    void Queue(unsigned buffer);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    unsigned source_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    std::vector<float> block_;
};

}  // namespace Engine
