// Draws the browser build's icons with the game's own renderer, off screen:
//   make_icons ASSETS_DIR OUTPUT_DIR
// writes icon-192.png and icon-512.png (shown as they are), their maskable
// forms icon-maskable-192.png and icon-maskable-512.png (the candies inside
// the middle 80% circle, which every launcher's mask keeps), and
// favicon.png (48 px). The web build runs it; the pictures are never edited
// by hand.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "authoring/GameBoot.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/PngWriter.h"
#include "framework/content/AssetsFolder.h"
#include "tools/icons/AppIcon.h"

namespace {

struct IconFile {
    const char* name;
    AppIcon::Options options;
};

// A maskable icon's safe circle has 0.8 of its width: the same candies take
// 0.8 of the room they have in a plain icon.
constexpr float kPlain = 2.4f;
constexpr float kMaskable = kPlain / 0.8f;

const IconFile kIcons[] = {
    {"icon-192.png", {192, kPlain, 2}},
    {"icon-512.png", {512, kPlain, 1}},
    {"icon-maskable-192.png", {192, kMaskable, 2}},
    {"icon-maskable-512.png", {512, kMaskable, 1}},
    {"favicon.png", {48, kPlain, 4}},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_icons ASSETS_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    try {
        Zu::Data::AssetsFolder::SetPath(argv[1]);
        const auto content = GameBoot::LoadContent();
        Engine::OffscreenContext context;
        if (!context.valid()) {
            std::fprintf(stderr, "make_icons: no OpenGL ES 3 context: %s\n", context.error().c_str());
            return 1;
        }
        const std::filesystem::path dir = argv[2];
        std::filesystem::create_directories(dir);
        for (const IconFile& icon : kIcons) {
            const std::string path = (dir / icon.name).string();
            if (!Engine::PngWriter::Write(path, AppIcon::Render(*content, icon.options))) return 1;
            std::printf("%s: %d px\n", path.c_str(), icon.options.size);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
