#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

// A sound file of either kind the game ships, told by its extension: ".wav"
// (WavFile) for short effects, ".ogg" (OggVorbisFile) for the music and long
// sounds. The clip is named after the file's stem. Throws AudioLoadError
// naming the file and the fault.
class AudioFile {
public:
    static std::shared_ptr<const AudioClip> Read(const std::filesystem::path& path);
};

}  // namespace Engine
