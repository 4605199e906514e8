#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A whole file's bytes, read-only, mapped into memory: only the pages that are
// read take memory (a font's outlines, of which a game draws a few hundred).
// The file must not be changed in place while it is mapped.
class MappedFile {
public:
    // Null, with *error holding the system's reason, when the file cannot be
    // opened or mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path, std::string* error);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null for an empty file.
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace Engine
