/*
 * Drives the match controller through its two stages on small boards: a CheckMatch event collects
 * groups into Paths and marks their nodes, and ExplosionAction then resolves those groups. Results
 * are read from the paths, the node marks and the recorded events. ExplosionAction works on what
 * the last check found, so the tests raise CheckMatch first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardMatchController.h"
#include "board/Node.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/TestBoards.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

TEST(MatchController, ACheckMarksTheGroupAndTheNextCheckEndsThePulseOfAGroupThatIsGone) {
    BoardPlayRig rig(kRedL);
    rig.StartLevel();
    rig.Raise(EventTypes::CheckMatch);
    ASSERT_EQ(rig.matchController().Paths().size(), 1u);
    EXPECT_EQ(rig.matchController().Paths()[0].front(), &rig.NodeAt(0, 0));
    EXPECT_TRUE(rig.NodeAt(2, 1).MatchedNode);

    // Four reds form the group: column 0 in rows 0 to 2, and (2, 1). Losing one leaves three, too
    // few for a group, so the next check has to clear the marks it set before.
    rig.NodeAt(0, 0).NodeExplosion(1);  // three reds remain
    rig.Raise(EventTypes::CheckMatch);
    EXPECT_TRUE(rig.matchController().Paths().empty());
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(rig.NodeAt(row, 0).MatchedNode) << row;
    EXPECT_FALSE(rig.NodeAt(2, 1).MatchedNode);
    // The single detection is from the first check; the second found no group and raised none.
    EXPECT_EQ(rig.recorder().Count(EventTypes::MatchDetected), 1);
}

TEST(MatchController, AResolutionWithoutGroupsReportsFalseAndRaisesNothing) {
    BoardPlayRig rig({"YBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.Raise(EventTypes::CheckMatch);
    EXPECT_FALSE(rig.matchController().ExplosionAction());
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNodeStart), 0);
}

// Four bombs do form a group, so the explosion start is raised, unlike on a board without groups.
// The bombs still stand afterwards and the result is false, because nothing was exploded.
TEST(MatchController, AGroupOfBombsIsSkippedByTheResolution) {
    BoardPlayRig rig({"XXTG", "XXOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.Raise(EventTypes::CheckMatch);
    ASSERT_EQ(rig.matchController().Paths().size(), 1u);
    EXPECT_FALSE(rig.matchController().ExplosionAction());
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNodeStart), 1);
    EXPECT_EQ(rig.NodeAt(1, 1).GetCandyObjectType(), CandyObjectType::BombCandy);
}

TEST(MatchController, TheLevelsEndStopsEveryFurtherCheck) {
    for (EventTypes end : {EventTypes::LevelFail, EventTypes::LevelSuccess, EventTypes::MatchCheckEndManuel}) {
        SCOPED_TRACE(static_cast<int>(end));
        // A new rig for each end event, because the stop outlasts the event and would hide an end
        // event that has no effect.
        BoardPlayRig rig(kRedL);
        rig.StartLevel();
        rig.Raise(end);
        rig.Raise(EventTypes::CheckMatch);
        EXPECT_TRUE(rig.matchController().Paths().empty());
        EXPECT_FALSE(rig.NodeAt(0, 0).MatchedNode);
        EXPECT_EQ(rig.recorder().Count(EventTypes::MatchDetected), 0);
    }
}

}  // namespace
}  // namespace TwirlTests
