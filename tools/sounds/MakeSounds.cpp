// Writes the game's sounds:
//   make_sounds assets/sounds
// Short effects as WAV; the music and any sound longer than kLongSound as
// Ogg Vorbis, encoded by oggenc (Debian's vorbis-tools) from a WAV written
// next to it first. The recipes are deterministic and oggenc is given a fixed
// stream serial, so the files come out byte for byte the same.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/WavFile.h"
#include "tools/sounds/GameSounds.h"

extern char** environ;

namespace {

constexpr float kLongSound = 1.0f;  // seconds
constexpr const char* kVorbisQuality = "4";

// Runs oggenc on wav, writing ogg; no shell is involved.
void Encode(const std::filesystem::path& wav, const std::filesystem::path& ogg) {
    std::vector<std::string> args = {"oggenc", "--quiet", "--quality", kVorbisQuality, "--serial", "1",
                                     "--output", ogg.string(), wav.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "oggenc", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run oggenc (scripts/install-deps installs vorbis-tools)");
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("oggenc failed on {}", wav.string()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sounds OUTPUT_DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        for (const auto& clip : GameSounds::All()) {
            const auto wav = dir / (clip->name() + ".wav");
            Engine::WavFile::Write(wav, *clip);
            std::filesystem::path written = wav;
            if (clip->length() > kLongSound) {
                written = dir / (clip->name() + ".ogg");
                Encode(wav, written);
                std::filesystem::remove(wav);
            }
            std::printf("%s: %.2f s at %d Hz\n", written.string().c_str(), clip->length(), clip->frequency());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
