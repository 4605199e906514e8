#include "engine/ui/FontLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/FontLoadError.h"

namespace Engine::UI {

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code))
        throw FontLoadError(fmt::format("font {}: is a folder, not a file", path.string()));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontLoadError(fmt::format("font {}: cannot open: {}", path.string(), std::strerror(errno)));
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw FontLoadError(fmt::format("font {}: read failed", path.string()));
    return bytes;
}

}  // namespace

std::shared_ptr<Font> FontLoader::Load(const std::filesystem::path& path, float bakedSize) {
    return Font::FromTrueType(ReadAll(path), "font " + path.string(), bakedSize);
}

std::shared_ptr<Font> FontLoader::Regular() {
    // Loaded once, on first use from any thread; read-only afterwards, so the
    // worlds of a simulator's worker threads share it.
    static const std::shared_ptr<Font> font = Load(kRegularPath);
    return font;
}

std::shared_ptr<Font> FontLoader::Bold() {
    static const std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> bold = Load(kBoldPath);
        bold->SetFallback(Regular());  // the regular face has a few more scripts' letters
        return bold;
    }();
    return font;
}

}  // namespace Engine::UI
