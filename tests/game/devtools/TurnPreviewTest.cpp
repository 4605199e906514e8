/*
 * Checks the count a TurnPreview gives for a button: how many candies would explode or merge once
 * its four cells have turned. Boards are written as rows of letters, with the first string as row
 * 0. The first two tests work on the preview alone, and the last plays the same turn on a real
 * board and compares the recorded explosion events with the prediction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardMatchController.h"
#include "board/MatchData.h"
#include "board/RotateButton.h"
#include "board/TurnPreview.h"
#include "tests/game/devtools/PreviewRows.h"
#include "tests/support/BoardPlayRig.h"

namespace {

using TwirlTests::ButtonCells;
using TwirlTests::PreviewRows;
using Zu::Managers::Events::EventTypes;

TEST(TurnPreview, CountsWhatTheCheckAfterTheTurnWouldExplodeOrMerge) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int expected;
    };
    // Every turn here is of the button at (0, 0): (0,0) -> (0,1) -> (1,1) -> (1,0) -> (0,0).
    const std::vector<Case> cases{
        {"the turn completes a row of four", {"RYRR", "RBTG", "GTBY"}, 4},
        {"a group of five merges, all five count", {"RYRR", "RBRT", "GTBY"}, 5},
        {"three are no match", {"RYRB", "RBTG", "GTBY"}, 0},
        {"the turn breaks the column of four that stood", {"RYBT", "RBTG", "RTGY", "RGYB"}, 0},
        {"a group of bombs is found but never resolved", {"XYXX", "XBTG", "GTBY"}, 0},
        {"a rocket does not join a red group", {"RYRK", "RBTG", "GTBY"}, 0},
        {"a box keeps the reds apart", {"RYQR", "RBRG", "GTBY"}, 0},
        {"an empty node ends a group", {"RY-R", "RBRR", "GTBY"}, 0},
        {"diagonal neighbours do not connect", {"RYBR", "RBRG", "GTBY"}, 0},
        {"two groups count together", {"RYRR", "RBTY", "GGGG"}, 8},
    };
    // Worked through for the first case: the red at (0,0) moves to (0,1) and the one at (1,0)
    // moves up to (0,0), so row 0 becomes RRRR and counts 4.
    for (const Case& c : cases) EXPECT_EQ(PreviewRows(c.rows).Count(ButtonCells(0, 0)), c.expected) << c.what;
}

TEST(TurnPreview, LeavesItsCopyAsItWasAndUsesTheLevelsMinimum) {
    const TurnPreview preview = PreviewRows({"RRRR", "BYTG", "GTBY"}, 5);
    EXPECT_EQ(preview.Count(), 0);  // four is below this level's minimum
    EXPECT_EQ(preview.Count(ButtonCells(0, 0)), 0);
    // Had the turn stayed in the preview, (0,0) would now hold the blue candy and (1,0) the yellow
    // one.
    EXPECT_EQ(preview.At(0, 0).kind, CandyObjectType::RedCandy);
    EXPECT_EQ(preview.At(1, 0).kind, CandyObjectType::BlueCandy);
    EXPECT_EQ(PreviewRows({"RRRR", "BYTG", "GTBY"}).Count(), 4);
}

// The preview of each button of a designed board against the real board:
// the turn, then the board's own check and resolution, counting the
// candies that explode or merge.
TEST(TurnPreview, AgreesWithTheBoardsOwnCheckForEveryButton) {
    const std::vector<std::string> rows{"RRXY", "YRXX", "RTGG", "RGXG"};
    struct Case {
        int row;
        int column;
        int expected;
    };
    // Button (2,2) also lines up four bombs, at (0,2), (1,2), (1,3) and (2,2). They add nothing,
    // so only the four greens count.
    const std::vector<Case> cases{{0, 0, 5}, {0, 2, 0}, {1, 1, 0}, {2, 0, 5}, {2, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button at (" << c.row << ", " << c.column << ")");
        // A new rig for each case, since playing a turn changes the board that the next button
        // would start from.
        TwirlTests::BoardPlayRig rig(rows);
        rig.StartLevel();
        // Taken before the tap, so the count is a true prediction and not a reading of the turned
        // board.
        const TurnPreview preview = TurnPreview::Of(rig.level().board(), rig.match().MinMatchCount);
        const int predicted = preview.Count(TurnPreview::CellsOf(rig.ButtonAt(c.row, c.column)));
        EXPECT_EQ(predicted, c.expected);

        rig.TapButton(c.row, c.column);
        rig.Step();
        // Makes sure the turn has been played before the check is raised. Otherwise the events
        // would be counted on an unturned board.
        ASSERT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 1);
        rig.Raise(EventTypes::CheckMatch);
        rig.matchController().ExplosionAction();
        EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), predicted);
    }
}

}  // namespace
