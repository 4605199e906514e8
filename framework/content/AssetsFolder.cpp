/*
 * Resolves the content folder on first use and keeps it in one function-local static that Path and
 * SetPath share, where an empty path means not resolved yet.
 */
#include "framework/content/AssetsFolder.h"

#include <utility>

#include "engine/platform/FileSystem.h"

namespace Zu::Data {

std::filesystem::path& AssetsFolder::Chosen() {
    static std::filesystem::path chosen;
    return chosen;
}

const std::filesystem::path& AssetsFolder::Path() {
    std::filesystem::path& chosen = Chosen();
    if (chosen.empty()) chosen = Find();
    return chosen;
}

void AssetsFolder::SetPath(std::filesystem::path folder) { Chosen() = std::move(folder); }

std::filesystem::path AssetsFolder::Find() {
    std::filesystem::path folder = Engine::FileSystem::ExecutableFolder();
    while (!folder.empty()) {
        if (Engine::FileSystem::IsDirectory(folder / "assets")) return folder / "assets";
        // A root is its own parent, so without this check the climb would never end.
        if (folder == folder.parent_path()) break;  // the root
        folder = folder.parent_path();
    }
    return "assets";
}

}  // namespace Zu::Data
