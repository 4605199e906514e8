/*
 * Checks how the automatic player picks its next button. A strategy gets a preview of the board
 * and the list of open buttons, and returns the index stored in the chosen entry, not its place in
 * the list. The greedy one compares how many candies each turn would explode, and the random one
 * draws evenly from a seeded sequence. The boards are small enough to follow by hand.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/AutoPlayStrategy.h"
#include "devtools/GreedyStrategy.h"
#include "devtools/RandomStrategy.h"
#include "tests/game/devtools/PreviewRows.h"

namespace {

using TwirlTests::ButtonCells;
using TwirlTests::PreviewRows;

// No group stands and no turn of any button makes one.
const std::vector<std::string> kStripes{"RBRB", "BRBR", "RBRB", "BRBR"};

OpenButton ButtonAt(int index, int row, int column) { return {index, ButtonCells(row, column)}; }

// Names are matched exactly, including case, and an unknown or empty name gives null, so callers
// have to check the result.
TEST(AutoPlayStrategy, MakeKnowsRandomAndGreedyOnly) {
    EXPECT_NE(AutoPlayStrategy::Make("random", 1), nullptr);
    EXPECT_NE(AutoPlayStrategy::Make("greedy", 1), nullptr);
    EXPECT_EQ(AutoPlayStrategy::Make("Greedy", 1), nullptr);
    EXPECT_EQ(AutoPlayStrategy::Make("", 1), nullptr);
}

TEST(GreedyStrategy, TakesTheTurnThatExplodesTheMostAndTiesGoToTheLowestIndex) {
    // Only the button at (0, 2) makes a group: it brings a turquoise to (1, 2).
    const TurnPreview board = PreviewRows({"TYYY", "TTBT", "RBRB", "BTYR"});
    // This turn brings only three turquoises together, one short of a group, hence the count of 0.
    // The other moves the T at (1, 3) to (1, 2), where it joins those at (0, 0), (1, 0) and (1,
    // 1).
    const OpenButton nothing = ButtonAt(0, 0, 0);
    const OpenButton best = ButtonAt(1, 0, 2);
    ASSERT_EQ(board.Count(best.cells), 4);
    ASSERT_EQ(board.Count(nothing.cells), 0);

    GreedyStrategy greedy;
    EXPECT_EQ(greedy.Choose(board, {nothing, best}), 1);
    // The same answer with the list reversed shows that the result is the entry's index: best now
    // stands at place 0 but is still 1.
    EXPECT_EQ(greedy.Choose(board, {best, nothing}), 1);
    // Nothing to make anywhere: the lowest index, wherever it stands in the list.
    const TurnPreview stripes = PreviewRows(kStripes);
    EXPECT_EQ(greedy.Choose(stripes, {ButtonAt(4, 2, 2), ButtonAt(2, 1, 1), ButtonAt(3, 2, 0)}), 2);
}

TEST(RandomStrategy, PicksEveryOpenButtonAboutEquallyAndRepeatsForTheSameSeed) {
    const TurnPreview stripes = PreviewRows(kStripes);
    const std::vector<OpenButton> open{ButtonAt(0, 0, 0), ButtonAt(2, 1, 1), ButtonAt(3, 2, 0), ButtonAt(4, 2, 2)};
    RandomStrategy first(42);
    RandomStrategy second(42);
    RandomStrategy other(43);
    std::map<int, int> picks;
    bool differs = false;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const int pick = first.Choose(stripes, open);
        // Both generators advance once per round, so equal seeds have to agree on every draw and
        // not just on the first.
        ASSERT_EQ(second.Choose(stripes, open), pick);
        differs = differs || other.Choose(stripes, open) != pick;
        ++picks[pick];
    }
    EXPECT_TRUE(differs);
    ASSERT_EQ(picks.size(), open.size());  // only open buttons, each of them
    for (const auto& [index, count] : picks) {
        // 4000 draws over four buttons give about 1000 each, and a deviation of less than 200
        // either way is accepted. The seed is constant, so the counts repeat from run to run.
        EXPECT_GT(count, kDraws / 4 - kDraws / 20) << index;
        EXPECT_LT(count, kDraws / 4 + kDraws / 20) << index;
    }
}

}  // namespace
