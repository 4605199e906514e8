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

}  // namespace TwirlTests
