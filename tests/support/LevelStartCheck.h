#pragma once
#include <string>
#include <vector>

struct GameContent;
struct LevelFile;

namespace TwirlTests {

// What a level plays by at its start, checked against the level file of the
// scene actually loaded (the hub's last loaded scene): the board's size, the
// level data the board components read, the moves and tasks the rules
// count, and the moves and task list the HUD shows. Call it once the level
// has started and before the first move. Returns one line per mismatch;
// empty when everything is the loaded level's.
class LevelStartCheck {
public:
    static std::vector<std::string> Check(const GameContent& content);
    // The level file of the loaded level scene, or null when none is loaded.
    static const LevelFile* LoadedLevel(const GameContent& content);
};

}  // namespace TwirlTests
