/*
 * Opens real SDL audio output under a chosen driver name and checks the two outcomes: a device
 * that pulls sound from the mixer on its own thread, and a silent backend when no device can be
 * opened. The driver is chosen through an environment variable, which has to be set before the
 * device is opened and stays set until the test ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The value is copied at once, because the pointer from getenv may not survive the setenv
        // below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

TEST(SdlAudioBackend, DummyDeviceRendersTheMixer) {
    // Declared first so that it is destroyed last, after the device and the world.
    AudioDriver driver("dummy");
    Engine::World world;
    std::string error;
    auto device = Engine::SdlAudioBackend::Open(world.audio(), &error);
    if (!device) GTEST_SKIP() << "no SDL audio: " << error;
    EXPECT_NE(device->Describe().find("dummy"), std::string::npos) << device->Describe();
    // A mixer accepts one backend at a time, and the device already holds this one.
    EXPECT_THROW(Engine::NullAudioBackend{world.audio()}, std::logic_error);

    // 4800 frames are 0.1 seconds at 48000 Hz, the same span of mixer time the loop below waits
    // for.
    auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    source->PlayOneShot(AudioTestSignals::Constant(0.5f, 4800));
    // SDL's thread pulls at the pace of a device; wait (bounded) for a few buffers.
    for (int i = 0; i < 5000 && world.audio().dspTime() < 0.1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(world.audio().dspTime(), 0.1);
    device.reset();
    source->Stop();  // the mixer is usable again once the device has closed
}

TEST(SdlAudioBackend, MissingDeviceFallsBackToSilence) {
    AudioDriver driver("no-such-driver");
    std::vector<std::string> lines;
    auto previous = Engine::Log::SetSink([&lines](std::string_view line) { lines.emplace_back(line); });
    Engine::AudioMixer mixer;
    auto backend = Engine::AudioBackend::OpenDevice(mixer);
    // The sink refers to the local lines, so the previous one is put back before the checks, which
    // can leave the test early.
    Engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(backend->Describe(), "no audio output");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Audio: no sound device (", 0), 0u) << lines[0];
}

}  // namespace
