/*
 * Maps a file and hands it out as a shared object whose destructor unmaps it; the descriptor lives
 * only as long as Open.
 */
#include "engine/platform/MappedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {
// Reads errno before close, which may overwrite it.
std::shared_ptr<const MappedFile> Failed(int fd, std::string* error) {
    *error = std::strerror(errno);
    ::close(fd);
    return nullptr;
}
}  // namespace

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) return Failed(fd, error);
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapping = nullptr;
    // mmap refuses a length of zero, so an empty file skips it and still opens, with null data.
    if (size > 0) {
        mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping == MAP_FAILED) return Failed(fd, error);
    }
    ::close(fd);  // the mapping stays
    // The constructor is private, out of make_shared's reach.
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(mapping), size));
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace Engine
