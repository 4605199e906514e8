// Writes the game's sounds as WAV files:
//   make_sounds assets/sounds
// The recipes are deterministic, so the files come out byte for byte the same.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/audio/WavFile.h"
#include "tools/sounds/GameSounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sounds OUTPUT_DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        for (const auto& clip : GameSounds::All()) {
            const auto path = dir / (clip->name() + ".wav");
            Engine::WavFile::Write(path, *clip);
            std::printf("%s: %.2f s at %d Hz\n", path.string().c_str(), clip->length(), clip->frequency());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
