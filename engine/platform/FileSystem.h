#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// The few file-system calls the layers above need, kept here so a web build
// can serve them from its own packaged files.
class FileSystem {
public:
    // Content files and play scripts are small: a larger (or endless) file
    // is refused once this much has been read.
    static constexpr std::size_t kMaxTextBytes = 8u << 20;

    // Reads the whole file into *text. False, with *error holding the
    // system's reason, when it cannot, or when the file holds more than
    // kMaxTextBytes.
    static bool ReadText(const std::filesystem::path& path, std::string* text, std::string* error);
    static bool IsDirectory(const std::filesystem::path& path);
    // The folder of the running executable; empty when the platform cannot
    // tell.
    static std::filesystem::path ExecutableFolder();
};

}  // namespace Engine
