/*
 * Reads whole text files under a size cap and answers path questions for its callers. Failures
 * come back as return values: ReadText gives false with a reason, and the path calls use error
 * codes instead of throwing.
 */
#include "engine/platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace Engine {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool FileSystem::ReadText(const std::filesystem::path& path, std::string* text, std::string* error) {
    // On Linux fopen can succeed on a folder and only the read fails, so folders are caught first.
    if (IsDirectory(path)) {
        *error = "is a folder, not a file";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        *error = std::strerror(errno);
        return false;
    }
    text->clear();
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text->append(buffer, read);
        // Checked after each block, so memory use stays bounded; a file of exactly kMaxTextBytes
        // is accepted.
        if (text->size() > kMaxTextBytes) {
            *error = "is larger than " + std::to_string(kMaxTextBytes >> 20) + " MiB, more than any content file "
                     "or script holds";
            text->clear();
            return false;
        }
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart.
    if (std::ferror(file.get())) {
        *error = "read failed";
        return false;
    }
    return true;
}

bool FileSystem::IsDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::filesystem::path FileSystem::ExecutableFolder() {
    // Linux names the running program here; elsewhere the call fails and
    // callers fall back to the working directory.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace Engine
