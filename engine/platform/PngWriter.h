#pragma once
#include <string>

#include "engine/render/Image.h"

namespace Engine {

// Writes frames as PNG files, top row first as image files expect.
class PngWriter {
public:
    // False (with a log line) when the file cannot be written.
    static bool Write(const std::string& path, const Image& image);
};

}  // namespace Engine
