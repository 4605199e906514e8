/*
 * Takes a non-blocking flock on a file beside the store and turns a refusal into a message.
 */
#include "engine/store/StoreLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

namespace Engine {

std::unique_ptr<StoreLock> StoreLock::Acquire(const std::filesystem::path& file, std::string* error) {
    std::filesystem::path lockPath = file;
    lockPath += ".lock";
    // Without O_CLOEXEC a program started by the game would inherit the descriptor and could keep
    // the lock after the game ends.
    const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        *error = fmt::format("cannot create the lock file {}: {}", lockPath.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may change errno.
        const int cause = errno;
        ::close(descriptor);
        *error = cause == EWOULDBLOCK
                     ? fmt::format("Twirl is already running with this data folder ({} is in use)", file.string())
                     : fmt::format("cannot lock {}: {}", lockPath.string(), std::strerror(cause));
        return nullptr;
    }
    return std::unique_ptr<StoreLock>(new StoreLock(descriptor));
}

// Closing drops the lock; the lock file stays for the next Acquire.
StoreLock::~StoreLock() { ::close(descriptor_); }

}  // namespace Engine
