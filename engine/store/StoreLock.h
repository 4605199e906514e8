#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// Keeps a second copy of the game off a store file another copy has open:
// an exclusive lock on "<file>.lock", held while the object lives and let
// go by the system when the process ends, however it ends.
class StoreLock {
public:
    // Null with *error set when another process holds the lock, or when the
    // lock file cannot be made.
    static std::unique_ptr<StoreLock> Acquire(const std::filesystem::path& file, std::string* error);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    explicit StoreLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace Engine
