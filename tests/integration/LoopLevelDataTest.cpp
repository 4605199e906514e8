#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/GameContent.h"
#include "engine/store/PlayerStore.h"
#include "tests/support/GameRig.h"
#include "tests/support/LevelStartCheck.h"

namespace {

using TwirlTests::GameRig;
using TwirlTests::LevelStartCheck;

// A stored progress past the first pass of the twelve shipped levels, and the
// level file its order plays next.
struct LoopCase {
    int storedLevel;
    const char* levelList;
    const char* playedFile;
};

class LoopLevelDataTest : public ::testing::TestWithParam<LoopCase> {};

// In the loop the scene for a stored level is not the level at that index of
// the level list: moves, tasks and HUD must still be the loaded scene's.
TEST_P(LoopLevelDataTest, TheLoadedLevelsMovesTasksAndHudAreItsOwn) {
    const LoopCase& c = GetParam();
    GameRig game;
    game.harness().store().SetInt("Level", c.storedLevel);
    game.harness().store().SetString("LevelList", c.levelList);
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    const LevelFile* loaded = LevelStartCheck::LoadedLevel(game.content());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->file, c.playedFile);
    EXPECT_EQ(LevelStartCheck::Check(game.content()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    StoredOrders, LoopLevelDataTest,
    ::testing::Values(
        // 14 won: entry 14 mod 9 = 5 of the order, Level11 (six colours, no boxes), where the stored
        // "Level" alone would pick Level3's moves and boxes.
        LoopCase{14, R"({"levels":[3,4,5,6,7,10,8,9,11]})", "levels/Level11.json"},
        LoopCase{12, R"({"levels":[4,5,6,11,7,10,8,9,3]})", "levels/Level12.json"},
        LoopCase{30, R"({"levels":[8,4,5,3,6,7,10,9,11]})", "levels/Level4.json"}));

}  // namespace
