/*
 * Checks which box nodes take a hit when a candy next to them explodes or merges away. The table
 * test builds a fresh board for each case, explodes the listed nodes in order and compares the
 * rows straight after, with no frame run in between. The merge test also reads the recorded
 * explosion events, so it covers their order as well as the board they leave.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/Node.h"
#include "tests/game/skills/SkillRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// Explodes the standard candies at the given nodes, one after the other.
void Explode(SkillRig& rig, const std::vector<std::pair<int, int>>& at) {
    // The order of the list counts: a later explosion meets whatever the earlier ones left on the
    // board.
    for (const auto& [row, column] : at) rig.NodeAt(row, column).NodeExplosion(1);
}

TEST(SpecialTaskDamage, AnExplosionHitsTheSpecialTaskObjectsOnTheFourNodesBesideIt) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::pair<int, int>> explode;
        std::vector<std::string> after;
    };
    // As the cases show, Q is a box that one hit destroys, W one that needs two, and a dash an
    // emptied node. In the corner case, exploding (0, 0) empties it and the boxes at (0, 1) and
    // (1, 0), so the first two rows become "--YB" and "-YTG".
    const std::vector<Case> cases{
        {"corner: only the two neighbours inside the board",
         {"RQYB", "QYTG", "TGBY", "RYGB"}, {{0, 0}}, {"--YB", "-YTG", "TGBY", "RYGB"}},
        {"far corner", {"RYGB", "TGBY", "BYTQ", "RYQB"}, {{3, 3}}, {"RYGB", "TGBY", "BYT-", "RY--"}},
        {"edge column, all three neighbours", {"QRYB", "TQYG", "QGBY", "RYGB"}, {{1, 0}},
         {"-RYB", "--YG", "-GBY", "RYGB"}},
        {"diagonals are never hit", {"QYQB", "YRYG", "QGQY", "RYGB"}, {{1, 1}},
         {"QYQB", "Y-YG", "QGQY", "RYGB"}},
        {"a destroyed box does not hit the box beside it", {"RYGB", "TQQY", "BYTG", "RYGB"}, {{1, 0}},
         {"RYGB", "--QY", "BYTG", "RYGB"}},
        {"two explosions beside a two-hit box destroy it", {"RYGB", "TWRY", "BYTG", "RYGB"}, {{1, 0}, {0, 1}},
         {"R-GB", "--RY", "BYTG", "RYGB"}},
        {"one explosion leaves a two-hit box standing", {"RYGB", "TWRY", "BYTG", "RYGB"}, {{1, 0}},
         {"RYGB", "-WRY", "BYTG", "RYGB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillRig rig(c.board);
        rig.Start();
        Explode(rig, c.explode);
        EXPECT_EQ(rig.Rows(), c.after);
    }
}

TEST(SpecialTaskDamage, ACandyMergingBesideABoxHitsItAsAnExplosionWould) {
    SkillRig rig({"RRYB", "TQYG", "BYTG", "RYGB"});
    rig.Start();
    // (0, 1) merges into (0, 0); the box under (0, 1) takes the hit.
    rig.NodeAt(0, 1).NodeMerge(rig.NodeAt(0, 0));
    EXPECT_EQ(rig.Rows(), (std::vector<std::string>{"R-YB", "T-YG", "BYTG", "RYGB"}));
    const std::vector<EventRecorder::Entry> explosions = rig.recorder().Of(EventTypes::ExplosionNode);
    // One entry is for the candy that merged away and one for the box, in that order. An assert,
    // because the lines after it index both.
    ASSERT_EQ(explosions.size(), 2u);
    EXPECT_FALSE(explosions[0].specialTask);
    EXPECT_EQ(explosions[1].node, &rig.NodeAt(1, 1));
    EXPECT_TRUE(explosions[1].specialTask);
}

}  // namespace
}  // namespace TwirlTests
