#pragma once
#include <filesystem>
#include <string>

#include "authoring/LevelFile.h"

struct GameContent;

// Saves a level into its file under the assets folder, through the very
// rules the game loads it by: the text is read back by the level loader
// first, and a level the loader refuses is not written. The file is
// replaced whole (written beside it, then renamed), so a failed save leaves
// the old file as it was.
class LevelFileSave {
public:
    // Empty on success, else the loader's message or the write's failure.
    static std::string Save(const LevelFile& level, const GameContent& content);
    // The loader's message for the level, empty when it would load.
    static std::string Check(const LevelFile& level, const GameContent& content);
    // The level of a file's text, read by the level loader (which throws
    // its ContentError for a text it refuses); `file` names it, relative to
    // the assets folder.
    static LevelFile Read(const std::string& text, const std::string& file, const GameContent& content);
    static std::filesystem::path PathOf(const LevelFile& level);
};
