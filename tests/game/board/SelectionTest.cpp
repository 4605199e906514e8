/*
 * Plays taps on a small board and checks what each one leads to: placing an armed skill candy,
 * exploding a bomb, turning a button, shaking a closed one, or nothing. A test brings the board
 * into the wanted state through events or direct calls, taps, and steps the rig before it looks at
 * nodes, candies and recorded events. Taps may hit a candy as well as a button, so the position of
 * a tap relative to the buttons around it decides the outcome.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BaseCandyObject.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "board/PuzzleSelectSystem.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/PoolIDArgs.h"
#include "tests/support/BoardPlayRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

// The bomb X is at node (0, 0), and no group stands anywhere, so matches do not interfere.
const std::vector<std::string> kBombInCorner = {"XBTG", "TGOP", "OPYB", "YBTG"};

TEST(Selection, ASecondArmingReplacesTheSkillsCandy) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    Zu::Managers::Events::PoolIDArgs bomb(PoolID::BombCandy);
    Zu::Managers::Events::PoolIDArgs rocket(PoolID::RocketCandy);
    rig.Raise(EventTypes::SpecialCandySkillActived, &bomb);
    // Both skills are armed before any tap. The later one wins, and the bomb is not kept for a
    // second tap.
    rig.Raise(EventTypes::SpecialCandySkillActived, &rocket);
    rig.TapNode(2, 2);
    rig.Step();
    EXPECT_EQ(rig.NodeAt(2, 2).GetCandyObjectType(), CandyObjectType::RocketCandy);
}

TEST(Selection, ATapOnABombExplodesItWhileTheBoardIsHeld) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    Zu::Managers::Events::FloatArgs hold(0.5f);
    // The hold lasts 0.5 s and the tap comes in its first frame, so the explosion cannot be due to
    // the hold having ended.
    rig.Raise(EventTypes::SpecialCandyExplosion, &hold);
    rig.TapNode(0, 0);
    rig.Step();
    EXPECT_TRUE(rig.NodeAt(0, 0).EmptyNode);
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), 1);
}

// Button (1, 1) turns nodes (1, 1), (1, 2), (2, 2), (2, 1); a tap on the
// candy of node (2, 1), a little towards that button's centre, turns it.
TEST(Selection, ATapOnACandyTurnsTheNearestOpenButton) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    RotateButton& button = rig.ButtonAt(1, 1);
    const BaseCandyObject* first = button.Nodes[0]->GetCandyObject();
    const glm::vec3 node = rig.NodeAt(2, 1).transform().position();
    // Node (2, 1) also belongs to button (2, 0). Moving a fifth of the way towards button (1, 1)
    // makes that one clearly the nearest while the tap stays on the candy.
    rig.TapWorld(glm::mix(node, button.transform().position(), 0.2f));
    rig.Step();
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 1);
    // The candy is followed by pointer: a turn hands it from one entry of Nodes to the next, so
    // colours that happen to be equal cannot mislead the check.
    EXPECT_EQ(button.Nodes[1]->GetCandyObject(), first);
}

TEST(Selection, ATapBesideTheBoardOutOfEveryButtonsReachDoesNothing) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    const auto before = rig.Rows();
    rig.TapWorld(rig.BesideBoard(1, 3.5f));
    rig.Step();
    EXPECT_EQ(rig.Rows(), before);
    // Not a single event is recorded, and selection stays active: a missed tap does not use up the
    // player's turn.
    EXPECT_TRUE(rig.recorder().entries().empty());
    EXPECT_TRUE(rig.selection().SelectionActive());
}

// A tap whose nearest button in reach is closed turns nothing, and that
// button shakes so the player sees the miss.
TEST(Selection, ATapNearAClosedButtonShakesItAndMovesNothing) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    rig.buttonCheck().AllRotateChangeActive(false);
    RotateButton& button = rig.ButtonAt(1, 1);
    const auto before = rig.Rows();
    const glm::vec3 node = rig.NodeAt(2, 1).transform().position();
    rig.TapWorld(glm::mix(node, button.transform().position(), 0.2f));
    // Three frames in, the shake is under way; 30 more frames are enough for it to return exactly
    // to scale 1.
    rig.Step(3);
    EXPECT_EQ(rig.Rows(), before);
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 0);
    EXPECT_NE(button.transform().localScale(), glm::vec3(1.0f));
    rig.Step(30);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1.0f));
}

TEST(Selection, TheWinSequenceEndsSelection) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    rig.Raise(EventTypes::WinGameAndRewardedStart);
    // The tap goes straight to a button's place, where it would count as a move if selection were
    // still active.
    rig.TapButton(0, 0);
    rig.Step();
    EXPECT_FALSE(rig.selection().SelectionActive());
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 0);
}

}  // namespace
}  // namespace TwirlTests
