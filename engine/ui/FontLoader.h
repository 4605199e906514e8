#pragma once
#include <filesystem>
#include <memory>

#include "engine/ui/Font.h"

namespace Engine::UI {

// Reads fonts from disk: the only part of the interface toolkit that touches
// files. Only trusted fonts (the system's or the game's own) belong here:
// the TrueType reader does not guard against hostile files.
class FontLoader {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Throws FontLoadError naming the file when it is missing, unreadable or
    // not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path, float bakedSize = Font::kDefaultBakedSize);

    // DejaVu Sans and DejaVu Sans Bold, loaded on first use and kept for the
    // run (throws as Load does; the next call tries again). Bold falls back
    // on the regular face for the characters it lacks.
    static std::shared_ptr<Font> Regular();
    static std::shared_ptr<Font> Bold();
};

}  // namespace Engine::UI
