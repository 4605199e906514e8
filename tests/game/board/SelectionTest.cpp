#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/PoolIDArgs.h"
#include "tests/support/BoardPlayRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

const std::vector<std::string> kBombInCorner = {"XBTG", "TGOP", "OPYB", "YBTG"};

TEST(Selection, ASecondArmingReplacesTheSkillsCandy) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    Zu::Managers::Events::PoolIDArgs bomb(PoolID::BombCandy);
    Zu::Managers::Events::PoolIDArgs rocket(PoolID::RocketCandy);
    rig.Raise(EventTypes::SpecialCandySkillActived, &bomb);
    rig.Raise(EventTypes::SpecialCandySkillActived, &rocket);
    rig.TapNode(2, 2);
    rig.Step();
    EXPECT_EQ(rig.NodeAt(2, 2).GetCandyObjectType(), CandyObjectType::RocketCandy);
}

TEST(Selection, ATapOnABombExplodesItWhileTheBoardIsHeld) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    Zu::Managers::Events::FloatArgs hold(0.5f);
    rig.Raise(EventTypes::SpecialCandyExplosion, &hold);
    rig.TapNode(0, 0);
    rig.Step();
    EXPECT_TRUE(rig.NodeAt(0, 0).EmptyNode);
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), 1);
}

TEST(Selection, TapsOnNothingTappableDoNothing) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    const auto before = rig.Rows();
    rig.TapNode(2, 1);  // a standard candy: its node's collider is not selectable
    rig.Step();
    rig.TapWorld(rig.BesideBoard(1, 3.5f));
    rig.Step();
    EXPECT_EQ(rig.Rows(), before);
    EXPECT_TRUE(rig.recorder().entries().empty());
    EXPECT_TRUE(rig.selection().SelectionActive());
}

TEST(Selection, TheWinSequenceEndsSelection) {
    BoardPlayRig rig(kBombInCorner);
    rig.StartLevel();
    rig.Raise(EventTypes::WinGameAndRewardedStart);
    rig.TapButton(0, 0);
    rig.Step();
    EXPECT_FALSE(rig.selection().SelectionActive());
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 0);
}

}  // namespace
}  // namespace TwirlTests
