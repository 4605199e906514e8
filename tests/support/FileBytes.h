#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// A whole file's bytes, as they are on disk ("" for a file that is not there).
std::string ReadBytes(const std::filesystem::path& path);
// Replaces the file's bytes with `bytes`.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace Engine
