/*
 * Measures how far a bomb and a rocket reach at several board sizes and spacings, and checks that
 * a newly placed special candy survives the one it replaces. Each test sets off one candy on a
 * SkillRig, runs a fixed stretch of game time and then reads the board, either as letters or node
 * by node. Nothing refills the board, so the empty nodes at the end are exactly those that were
 * cleared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardFillManager.h"
#include "board/Node.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "skills/RocketSkill.h"
#include "tests/game/skills/SkillRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::FloatArgs;

// A side x side board of standard candies that never match (no match checks
// run here anyway), with one special letter at (row, column).
std::vector<std::string> BoardWith(int side, int row, int column, char special) {
    const std::string colours = "RYBT";
    std::vector<std::string> rows;
    for (int i = 0; i < side; ++i) {
        std::string line;
        // Neighbours in a row differ by 2 in the colour index and neighbours in a column by 1, so
        // no two touching candies along a line are equal: row 0 reads RBRB and row 1 reads YTYT.
        for (int j = 0; j < side; ++j) line += colours[static_cast<std::size_t>((i + 2 * j) % 4)];
        rows.push_back(line);
    }
    // Neither index is checked, so both must lie in 0 to side - 1.
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = special;
    return rows;
}

// The shipped rocket: 17.5 node distances per second, 12 flown.
void ShippedRocket(SkillRig& rig) {
    // Twelve node distances cover the longest path used here, 11 steps from corner to edge on a
    // board of side 12. The flight takes 12 / 17.5, about 0.69 seconds, well inside the three
    // seconds the rocket test runs.
    rig.rocket().RocketBulletData->Speed = 17.5f;
    rig.rocket().RocketBulletData->TargetPositionMultiplier = 12.0f;
}

struct HoldProbe {
    std::vector<float> holds;
    void Handle(EventArgs* args) { holds.push_back(dynamic_cast<FloatArgs&>(*args).value); }
};

struct ReachCase {
    int side;
    float spacing;
};

class SkillReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(SkillReachTest, ABombCoversItsEightNeighboursAtEverySpacing) {
    const auto [side, spacing] = GetParam();
    // Integer division gives 2, 4 and 6 for sides 4, 8 and 12. Even on the smallest board rows and
    // columns 1 to 3 exist, so the bomb has all eight neighbours.
    const int centre = side / 2;
    SkillRig rig(BoardWith(side, centre, centre, 'X'), spacing);
    rig.Start();
    const double t0 = rig.Now();
    rig.NodeAt(centre, centre).NodeExplosion(1);
    rig.RunUntil(t0, 1.0);
    const std::vector<std::string> rows = rig.Rows();
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            // Diagonals count as neighbours. The comparison works both ways: a node inside that
            // survives fails, and so does one outside that is cleared.
            const bool inBlast = std::abs(i - centre) <= 1 && std::abs(j - centre) <= 1;
            EXPECT_EQ(rows[i][j] == '-', inBlast) << "node (" << i << ", " << j << ")";
        }
}

TEST_P(SkillReachTest, ARocketInACornerClearsItsRowAndColumnToTheFarEdgesWithinItsHold) {
    const auto [side, spacing] = GetParam();
    // From a corner the rocket has to cross the full side in both directions, which is the longest
    // flight the board allows.
    SkillRig rig(BoardWith(side, 0, 0, 'K'), spacing);
    ShippedRocket(rig);
    HoldProbe probe;
    // Registered before Start, which clears the recorder but not this probe, so the single hold
    // expected below also shows that filling the board set nothing off.
    rig.level().bus().Register(EventTypes::SpecialCandyExplosion, {&probe, &HoldProbe::Handle}, false);
    rig.Start();
    const double t0 = rig.Now();
    rig.NodeAt(0, 0).NodeExplosion(1);
    rig.RunUntil(t0, 3.0);
    const std::vector<std::string> rows = rig.Rows();
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            EXPECT_EQ(rows[i][j] == '-', i == 0 || j == 0) << "node (" << i << ", " << j << ")";

    ASSERT_EQ(probe.holds.size(), 1u);
    const std::vector<EventRecorder::Entry> hits = rig.recorder().Of(EventTypes::ExplosionNode);
    // The row and the column share the corner node, which is hit once: 7 hits for side 4 and 23
    // for side 12. This check and the one on the holds also guard the back() and front() calls
    // that follow.
    ASSERT_EQ(hits.size(), static_cast<std::size_t>(2 * side - 1));
    EXPECT_LE(hits.back().time - t0, probe.holds.front()) << "the last hit lands within the hold";
}

INSTANTIATE_TEST_SUITE_P(SpacingsAndSides, SkillReachTest,
                         ::testing::Values(ReachCase{4, 1.5f}, ReachCase{8, 1.5f}, ReachCase{12, 1.5f},
                                           ReachCase{4, 2.55f}, ReachCase{8, 2.55f}, ReachCase{12, 2.55f},
                                           ReachCase{4, 10.0f}, ReachCase{8, 10.0f}, ReachCase{12, 10.0f}));

// A skill placed on a bomb or a rocket sets the old one off, and the old
// one's blast or bullets spare the candy just placed on its node.
struct PlacementCase {
    char onBoard;
    PoolID placed;
    CandyObjectType placedKind;
};

class SkillOnSpecialTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SkillOnSpecialTest, ThePlacedCandyDoesNotGoOffByItself) {
    const PlacementCase& c = GetParam();
    SkillRig rig(BoardWith(5, 2, 2, c.onBoard));
    rig.Start();
    const double t0 = rig.Now();
    // Places the candy directly through the fill manager, so no skill button, coins or charge are
    // involved.
    rig.level().fill().SpecialSkill(rig.NodeAt(2, 2), c.placed);
    rig.RunUntil(t0, 2.0);
    EXPECT_EQ(rig.NodeAt(2, 2).GetCandyObjectType(), c.placedKind);
    EXPECT_EQ(rig.recorder().Count(EventTypes::SpecialCandyExplosion), 1) << "only the candy it replaced";
    // Node (2, 1) lies both in the bomb's 3 x 3 blast and in the rocket's row, so one check serves
    // both old candies.
    EXPECT_EQ(rig.NodeAt(2, 1).GetCandyObjectType(), CandyObjectType::None) << "the replaced one went off";
}

// When old and new are the same kind, the candy type alone cannot show that anything happened; the
// explosion count and the cleared neighbour do.
INSTANTIATE_TEST_SUITE_P(
    KindsOnKinds, SkillOnSpecialTest,
    ::testing::Values(PlacementCase{'X', PoolID::BombCandy, CandyObjectType::BombCandy},
                      PlacementCase{'X', PoolID::RocketCandy, CandyObjectType::RocketCandy},
                      PlacementCase{'K', PoolID::BombCandy, CandyObjectType::BombCandy},
                      PlacementCase{'K', PoolID::RocketCandy, CandyObjectType::RocketCandy}));

}  // namespace
}  // namespace TwirlTests
