/*
 * Turns a level into text, has the level loader read that text back, and replaces the level's file
 * only when the loader accepts it. Read lets the loader's ContentError through and Check turns it
 * into a string, so Save can report both a refusal and a failed write in one way, with an empty
 * string for success.
 */
#include "app/sim/LevelFileSave.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "authoring/GameContent.h"
#include "authoring/LevelFileLoader.h"
#include "authoring/LevelFileWriter.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace {

std::string Written(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return fmt::format("{}: cannot write", temporary.string());
    }
    // The stream was closed at the end of its block, so the text has left its buffer before the
    // rename puts the file in place.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return fmt::format("{}: cannot replace: {}", path.string(), error.message());
    }
    return {};
}

}  // namespace

std::filesystem::path LevelFileSave::PathOf(const LevelFile& level) {
    return Zu::Data::AssetsFolder::Path() / level.file;
}

LevelFile LevelFileSave::Read(const std::string& text, const std::string& file, const GameContent& content) {
    const auto parsed = Zu::Data::ContentFile::Parse(text, (Zu::Data::AssetsFolder::Path() / file).string());
    LevelFile level = LevelFileLoader::Read(parsed.Root(), *content.taskData, content.palette.colors.size());
    // The relative name is not passed to the loader, so it is set here; PathOf builds the target
    // of a later save from it.
    level.file = file;
    return level;
}

std::string LevelFileSave::Check(const LevelFile& level, const GameContent& content) {
    try {
        Read(LevelFileWriter::Text(level), level.file, content);
    } catch (const Zu::Data::ContentError& e) {
        return e.what();
    }
    return {};
}

std::string LevelFileSave::Save(const LevelFile& level, const GameContent& content) {
    if (std::string refused = Check(level, content); !refused.empty()) return refused;
    return Written(PathOf(level), LevelFileWriter::Text(level));
}
