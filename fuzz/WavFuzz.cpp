// The WAV reader: any bytes give a clip or an AudioLoadError.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioLoadError.h"
#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        Engine::WavFile::Parse(bytes, "fuzzed.wav", "fuzzed");
    } catch (const Engine::AudioLoadError&) {
    }
    return 0;
}
