/*
 * Turns an Image of four-byte pixels upside down in a copy, leaving the caller's untouched, and
 * has stb encode that as a PNG.
 */
#include "engine/platform/PngWriter.h"

#include <cstring>
#include <vector>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace Engine {

bool PngWriter::Write(const std::string& path, const Image& image) {
    if (image.empty()) {
        Log::Write(fmt::format("Cannot write {}: the image is empty", path));
        return false;
    }
    // GL reads rows from the bottom up; PNG stores them from the top down.
    const std::size_t row = static_cast<std::size_t>(image.width()) * 4;
    std::vector<unsigned char> flipped(image.pixels().size());
    // With a height of 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(image.height() - 1 - y) * row],
                    &image.pixels()[static_cast<std::size_t>(y) * row], row);
    // The last argument is the stride in bytes, here without padding between rows; stb returns 0
    // on failure.
    if (stbi_write_png(path.c_str(), image.width(), image.height(), 4, flipped.data(), static_cast<int>(row)) == 0) {
        Log::Write(fmt::format("Cannot write {}", path));
        return false;
    }
    return true;
}

}  // namespace Engine
