/*
 * Checks that a level fails only when its board leaves the player nothing to do. Each case builds
 * a small board, adds the stuck check, starts the level, arms a skill if asked, then runs the
 * clock and counts the LevelFail events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/events/PoolIDArgs.h"
#include "rules/BoardStuckCheck.h"
#include "tests/support/BoardPlayRig.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;

struct StuckCase {
    const char* name;
    std::vector<std::string> rows;
    bool armSkill;
    bool lost;
};

class BoardStuckCheckTest : public ::testing::TestWithParam<StuckCase> {};

// On 3 x 3 a box in the centre closes both buttons. Only a board with
// nothing left to do is lost: a bomb to tap or a skill to place is a way on.
TEST_P(BoardStuckCheckTest, OnlyABoardWithNothingToDoIsLost) {
    const StuckCase& c = GetParam();
    BoardPlayRig rig(c.rows);
    Engine::World& world = rig.level().harness().world();
    world.BeginConstruction();
    Engine::GameObject::Create("BoardStuckCheck", &rig.level().levelRoot().transform())
        ->AddComponent<BoardStuckCheck>();
    world.EndConstruction();
    rig.StartLevel();
    if (c.armSkill) {
        Zu::Managers::Events::PoolIDArgs bomb(PoolID::BombCandy);
        rig.Raise(EventTypes::SpecialCandySkillActived, &bomb);
    }
    const double t0 = rig.Now();
    rig.RunUntil(t0, BoardStuckCheck::kStuckSeconds);
    EXPECT_EQ(rig.recorder().Count(EventTypes::LevelFail), c.lost ? 1 : 0);
    // Running on to three times the limit shows that a lost board does not fail again and that a
    // playable one does not fail late.
    rig.RunUntil(t0, 3.0 * BoardStuckCheck::kStuckSeconds);
    EXPECT_EQ(rig.recorder().Count(EventTypes::LevelFail), c.lost ? 1 : 0) << "lost once";
}

// The first and third cases share a board, so the armed skill alone decides between them. The
// other two each differ from it in a single cell.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardStuckCheckTest,
    ::testing::Values(StuckCase{"EveryButtonClosed", {"RYB", "BQR", "YRB"}, false, true},
                      StuckCase{"ABombToTap", {"XYB", "BQR", "YRB"}, false, false},
                      StuckCase{"ASkillArmed", {"RYB", "BQR", "YRB"}, true, false},
                      StuckCase{"AnOpenButton", {"RYB", "BTR", "YRB"}, false, false}),
    [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TwirlTests
