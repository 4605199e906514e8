#pragma once
#include <memory>
#include <string>

#include "board/LevelData.h"

// One level as its content file describes it: the scene's board (size and
// node spacing), whether it is a tutorial level and which rotate button the
// tutorial opens, the background palette entry it starts on, and the level
// data the rules play by (moves, colours, tasks, starting board).
struct LevelFile {
    std::string file;  // relative to the assets folder, e.g. "levels/level_1.json"
    int LineMaxCount = 5;
    int ColumnMaxCount = 5;
    float NodeDistance = 2.55f;
    bool TutorialLevel = false;
    // Index into the board's rotate buttons (hierarchy order); tutorial levels only.
    int TutorialButton = 0;
    int PaletteEntry = 0;
    std::shared_ptr<LevelData> Data = std::make_shared<LevelData>();
};
