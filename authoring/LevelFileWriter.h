#pragma once
#include <string>

#include "authoring/LevelFile.h"

// Writes a level as its content file, in the layout of the shipped levels
// (docs/levels.md): one member per line, one task per line, one row of the
// starting board per line. LevelFileLoader reads the text back to the same
// level.
class LevelFileWriter {
public:
    static std::string Text(const LevelFile& level);
};
