#include "engine/store/WalFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

namespace Engine {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t kMagicBigEndian = 0x377f0683;

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The log's running checksum over whole 8-byte steps, in the byte order its
// magic number names.
struct Checksum {
    bool bigEndian = false;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;

    std::uint32_t Word(const std::string& bytes, std::size_t at) const {
        const std::uint32_t big = BigEndian32(bytes, at);
        if (bigEndian) return big;
        return (big >> 24) | ((big >> 8) & 0xff00u) | ((big << 8) & 0xff0000u) | (big << 24);
    }

    void Add(const std::string& bytes, std::size_t at, std::size_t size) {
        for (std::size_t i = at; i + 8 <= at + size; i += 8) {
            s0 += Word(bytes, i) + s1;
            s1 += Word(bytes, i + 4) + s0;
        }
    }

    bool Matches(const std::string& bytes, std::size_t at) const {
        return BigEndian32(bytes, at) == s0 && BigEndian32(bytes, at + 4) == s1;
    }
};

bool ValidPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

}  // namespace

bool WalFile::IsDamaged(const std::filesystem::path& path, std::string* problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return false;
    // SQLite writes the whole header at once; anything shorter, or a header
    // that does not check, is not a log it left behind.
    const std::uint32_t magic = bytes.size() >= kHeaderSize ? BigEndian32(bytes, 0) : 0;
    Checksum sum;
    sum.bigEndian = magic == kMagicBigEndian;
    if (magic != kMagicLittleEndian && magic != kMagicBigEndian) {
        *problem = "the write-ahead log has no valid header";
        return true;
    }
    sum.Add(bytes, 0, 24);
    const std::uint32_t pageSize = BigEndian32(bytes, 8);
    if (!sum.Matches(bytes, 24) || !ValidPageSize(pageSize)) {
        *problem = "the header of the write-ahead log is damaged";
        return true;
    }
    const std::uint32_t salt1 = BigEndian32(bytes, 16);
    const std::uint32_t salt2 = BigEndian32(bytes, 20);
    const std::size_t frameSize = kFrameHeaderSize + pageSize;
    for (std::size_t at = kHeaderSize, frame = 1; at + frameSize <= bytes.size(); at += frameSize, ++frame) {
        // Frames with other salts are left over from an earlier run of the
        // log: the current run ends before them.
        if (BigEndian32(bytes, at + 8) != salt1 || BigEndian32(bytes, at + 12) != salt2) return false;
        sum.Add(bytes, at, 8);
        sum.Add(bytes, at + kFrameHeaderSize, pageSize);
        if (!sum.Matches(bytes, at + 16)) {
            *problem = fmt::format("frame {} of the write-ahead log is damaged", frame);
            return true;
        }
    }
    return false;
}

}  // namespace Engine
