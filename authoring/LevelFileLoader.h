#pragma once
#include <filesystem>
#include <string>

#include "authoring/LevelFile.h"
#include "framework/core/CandyObjectType.h"

class TaskData;

namespace Zu::Data {
class ContentNode;
}

// Reads a level file (assets/levels/<scene name>.json; the format is in
// docs/levels.md). Fails with a Zu::Data::ContentError naming the file, the
// JSON pointer and what was expected: a missing or misspelt member, a value
// out of range, an unknown kind name, a task kind without a task picture, a
// starting board whose size is not the board's, an unknown cell letter.
class LevelFileLoader {
public:
    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = 12;
    static constexpr int kMaxColors = 7;

    // The file of the level scene at scenePath: "Scenes/Levels/Level3.scene"
    // is read from "levels/Level3.json".
    static std::filesystem::path FileOf(const std::string& scenePath);
    static LevelFile Load(const std::filesystem::path& relativePath, const TaskData& taskPictures,
                          std::size_t paletteSize);
    static LevelFile Read(const Zu::Data::ContentNode& root, const TaskData& taskPictures, std::size_t paletteSize);

    // The letters of a starting board's cells: R Y B T G O P the seven
    // colours, '.' a random colour, X a bomb, K a rocket, Q a box, D a
    // double box, U a balloon, L a plate.
    static const char* CellLetters();
    // The letter of a starting board's cell kind (None: '.', a random colour).
    static char LetterOf(CandyObjectType kind);
};
