#pragma once
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace TwirlTests {

// A copy of the game's assets folder in a folder of its own, removed with
// it: for tests that play the real game on levels, or with files, of their
// own. GameRig and `twirl --assets` take its Path().
class AssetsCopy {
public:
    AssetsCopy();

    // Puts json in place of levels/<name>.json (e.g. "Level1").
    void WriteLevel(const std::string& name, const std::string& json) const;
    const std::filesystem::path& Path() const { return dir_.Path(); }

private:
    Engine::TempDir dir_;
};

// A 5 x 5 level 1 whose first rotate button, turned once, makes the four
// reds its only task asks for: a test gets through a level in one move.
inline constexpr const char* kOneTurnWinLevel = R"({
  "LineMaxCount": 5, "ColumnMaxCount": 5, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 5, "ColorCount": 3, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 4 } ],
  "BoardStartInfo": [ "RYRRB", "RBYBY", "BYBRB", "YRYBR", "BBRYY" ]
})";

// Level 1 as a 3 x 3 board with a double box in each top corner: only the
// lower button is open. Its turn makes four reds in a chain from (0,0) to
// (2,1); they explode, each box takes one hit and survives, and the box of
// column 0 falls next to the lower button. Both buttons are closed then,
// and nothing on the board can be tapped.
inline constexpr const char* kBoxesFallShutLevel = R"({
  "LineMaxCount": 3, "ColumnMaxCount": 3, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 5, "ColorCount": 7, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 20 } ],
  "BoardStartInfo": [ "RRY", "RBT", "DRD" ]
})";

}  // namespace TwirlTests
