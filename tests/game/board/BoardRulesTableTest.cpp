#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BaseCandyObject.h"
#include "board/BoardFlowChecker.h"
#include "board/BoardMatchController.h"
#include "board/Node.h"
#include "engine/core/Transform.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/TestBoards.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// Row 0 is a group of four reds; column 0 holds a yellow above it and then
// the kind under test, two rows up, clear of the explosion's neighbours.
std::vector<std::string> OverAGroup(char kind) {
    return {"RRRR", "YBTG", std::string(1, kind) + "TGB", "BGYT"};
}

class RefillFallTest : public ::testing::TestWithParam<char> {};

// Every candy object falls with its column, the same object, and none is
// left on no node (the rig checks that every frame).
TEST_P(RefillFallTest, EveryKindFallsWithItsColumn) {
    BoardPlayRig rig(OverAGroup(GetParam()));
    rig.StartLevel();
    BaseCandyObject* candy = rig.NodeAt(2, 0).GetCandyObject();
    rig.Raise(EventTypes::CheckMatch);
    ASSERT_TRUE(rig.RunUntilStill());
    EXPECT_EQ(rig.NodeAt(0, 0).GetCandyObjectType(), CandyObjectType::YellowCandy);
    EXPECT_EQ(rig.NodeAt(1, 0).GetCandyObject(), candy) << "the " << GetParam() << " fell one row";
    EXPECT_EQ(rig.NodeAt(2, 0).GetCandyObjectType(), CandyObjectType::BlueCandy);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefillFallTest, ::testing::Values('X', 'K', 'Q', 'D', 'U', 'L', 'P'));

struct GroupCase {
    const char* name;
    std::vector<std::string> rows;
    bool shown;  // found and pulsing, though never resolved
};

class UnresolvedGroupTest : public ::testing::TestWithParam<GroupCase> {};

// Special-task objects never start or join a group; bombs and rockets group
// (and pulse) but the resolution leaves them: they go off only when tapped,
// turned or hit.
TEST_P(UnresolvedGroupTest, ACheckNeverExplodesOrMergesThem) {
    const GroupCase& c = GetParam();
    BoardPlayRig rig(c.rows);
    rig.StartLevel();
    rig.Raise(EventTypes::CheckMatch);
    EXPECT_EQ(rig.matchController().Paths().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(rig.NodeAt(0, 0).MatchedNode, c.shown);
    ASSERT_TRUE(rig.RunUntilStill());
    EXPECT_EQ(rig.Rows(), c.rows);
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), 0);
    EXPECT_EQ(rig.recorder().Count(EventTypes::FormedSpecialCandy), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, UnresolvedGroupTest,
    ::testing::Values(GroupCase{"Boxes", {"QQTG", "QQOP", "OPYB", "YBTG"}, false},
                      GroupCase{"DoubleBoxes", {"DDTG", "DDOP", "OPYB", "YBTG"}, false},
                      GroupCase{"Balloons", {"UUUU", "BTOP", "OPYB", "YBTG"}, false},
                      GroupCase{"Plates", {"LLTG", "LLOP", "OPYB", "YBTG"}, false},
                      GroupCase{"FourBombs", {"XXTG", "XXOP", "OPYB", "YBTG"}, true},
                      GroupCase{"FourRockets", {"KKTG", "KKOP", "OPYB", "YBTG"}, true},
                      GroupCase{"FiveBombs", {"XXXG", "XXOP", "OPYB", "YBTG"}, true},
                      GroupCase{"SixRockets", {"KKKG", "KKKP", "OPYB", "YBTG"}, true}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

float SwingOver(BoardPlayRig& rig, const Node& node, double seconds) {
    float swing = 0.0f;
    const double from = rig.Now();
    while (rig.Now() < from + seconds) {
        rig.Step();
        swing = std::max(swing, std::abs(node.transform().localScale().x - 1.0f));
    }
    return swing;
}

// A group the next check finds again keeps pulsing: the check ends the old
// pulse and the new mark cancels that end before it lands.
TEST(MatchPulse, AGroupFoundAgainKeepsPulsing) {
    BoardPlayRig rig(kRedL);
    rig.StartLevel();
    const Node& corner = rig.NodeAt(0, 0);
    for (int check = 0; check < 3; ++check) {
        SCOPED_TRACE(check);
        rig.Raise(EventTypes::CheckMatch);
        rig.flowChecker().AllIDisposableDispose();  // no resolution: the group stays
        ASSERT_TRUE(corner.MatchedNode);
        EXPECT_GT(SwingOver(rig, corner, 0.6), 0.02f);
    }
    EXPECT_GT(SwingOver(rig, corner, 0.6), 0.02f) << "still pulsing after the last check";
}

}  // namespace
}  // namespace TwirlTests
