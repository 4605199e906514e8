#include "engine/ui/FontLoader.h"

#include <string>

#include <fmt/format.h>

#include "engine/platform/MappedFile.h"
#include "engine/ui/FontLoadError.h"

namespace Engine::UI {

std::shared_ptr<Font> FontLoader::Load(const std::filesystem::path& path, float bakedSize) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code))
        throw FontLoadError(fmt::format("font {}: is a folder, not a file", path.string()));
    std::string error;
    // Mapped, not read: of the outlines, only the few pages drawn from take memory.
    const std::shared_ptr<const MappedFile> file = MappedFile::Open(path, &error);
    if (!file) throw FontLoadError(fmt::format("font {}: cannot open: {}", path.string(), error));
    return Font::FromTrueType(std::shared_ptr<const std::uint8_t>(file, file->data()), file->size(),
                              "font " + path.string(), bakedSize);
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
