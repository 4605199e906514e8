#pragma once
#include <memory>
#include <string>

namespace Engine {

class AudioMixer;

// What renders a mixer: a sound device, nothing, or memory for tests. A
// backend holds its mixer's output for its whole life, so only one renders a
// mixer at a time, and it must go before the mixer does.
class AudioBackend {
public:
    // Throws std::logic_error when another backend holds the mixer's output.
    explicit AudioBackend(AudioMixer& mixer);
    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    AudioMixer& mixer() const { return mixer_; }
    // One line for the log: where the sound goes.
    virtual std::string Describe() const = 0;

    // The desktop's sound device if one opens, else the null backend; the
    // log says which, and why there is no sound. (The browser build opens
    // its own output on the first touch instead.)
    static std::unique_ptr<AudioBackend> OpenDevice(AudioMixer& mixer);

private:
    AudioMixer& mixer_;
};

}  // namespace Engine
