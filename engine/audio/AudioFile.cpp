/*
 * Loads a whole sound file into memory and hands the bytes to the parser its extension selects.
 * The full path goes along for error messages and the stem as the clip's name.
 */
#include "engine/audio/AudioFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioLoadError.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavFile.h"

namespace Engine {

namespace {

std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AudioLoadError(fmt::format("{}: cannot open the file", path.string()));
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, left to the parser to judge.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw AudioLoadError(fmt::format("{}: cannot read the file", path.string()));
    return bytes;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioFile::Read(const std::filesystem::path& path) {
    const std::filesystem::path extension = path.extension();
    // The comparison is exact, so ".OGG" ends at the throw below.
    if (extension == ".ogg") return OggVorbisFile::Parse(Bytes(path), path.string(), path.stem().string());
    if (extension == ".wav") return WavFile::Parse(Bytes(path), path.string(), path.stem().string());
    throw AudioLoadError(fmt::format("{}: expected a .wav or .ogg file", path.string()));
}

}  // namespace Engine
