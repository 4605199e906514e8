#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/Node.h"
#include "engine/core/World.h"
#include "tests/support/AssetsCopy.h"
#include "tests/support/GameRig.h"

namespace TwirlTests {
namespace {

int EmptyNodes(const Board& board) {
    int empty = 0;
    for (const auto& line : board.BoardNodes)
        for (const Node* node : line) empty += node->EmptyNode ? 1 : 0;
    return empty;
}

// A rocket in the corner of a still 8 x 8 board: its bullets take about two
// seconds to cross the board, far longer than the board is held for the
// explosion, so most nodes are hit after the hold's refill.
TEST(RocketRefill, NodesEmptiedByBulletsAfterTheHoldAreRefilled) {
    AssetsCopy assets;
    assets.WriteLevel("Level1", R"({
  "LineMaxCount": 8, "ColumnMaxCount": 8, "NodeDistance": 2.55, "TutorialLevel": false,
  "PaletteEntry": 0, "MoveCount": 20, "ColorCount": 7, "MoveConvertSpecialCount": 5,
  "TaskInfos": [ { "TargetCandyObjectType": "RedCandy", "TargetCount": 40 } ],
  "BoardStartInfo": [ "KYBTGOPR", "TGOPRYBT", "PRYBTGOP", "BTGOPRYB",
                      "OPRYBTGO", "YBTGOPRY", "GOPRYBTG", "RYBTGOPR" ]
})");
    GameRig game(assets.Path());
    ASSERT_TRUE(game.RunUntilEvent("LevelLoaded"));
    game.RunFor(1.2);
    ASSERT_TRUE(game.PlayFromMainMenu());
    ASSERT_TRUE(game.RunUntilEvent("LevelStart", 1, 10.0));
    game.RunFor(1.0);
    Board* board = game.CurrentBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(EmptyNodes(*board), 0);

    board->BoardNodes[0][0]->NodeExplosion(1);
    game.RunFor(2.5);  // the bullets have left the board
    int mostEmpty = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        mostEmpty = std::max(mostEmpty, EmptyNodes(*board));
    }
    EXPECT_EQ(mostEmpty, 0) << "the board keeps holes where bullets hit";
}

}  // namespace
}  // namespace TwirlTests
