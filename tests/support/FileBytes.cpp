/*
 * Moves whole files between disk and strings in binary mode, so newline bytes and embedded nulls
 * pass through unchanged in both directions.
 */
#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>

namespace Engine {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace Engine
