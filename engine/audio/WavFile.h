#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// RIFF/WAVE files: 16-bit PCM or 32-bit float, mono or stereo. Reading
// checks every size and field it relies on and throws AudioLoadError with the
// file name and the fault; it never reads past the data it was given.
class WavFile {
public:
    // The clip is named after the file's stem ("sounds/Pop.wav" gives "Pop").
    static std::shared_ptr<const AudioClip> Read(const std::filesystem::path& path);
    // source names the data in error messages.
    static std::shared_ptr<const AudioClip> Parse(const std::vector<std::uint8_t>& bytes,
                                                  const std::string& source, std::string clipName);
    // 16-bit PCM, samples clamped to [-1, 1]. Write throws std::runtime_error
    // when the file cannot be written.
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    static void Write(const std::filesystem::path& path, const AudioClip& clip);
};

}  // namespace Engine
