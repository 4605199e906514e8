/*
 * Drives boards of several sizes through random play and checks that board and pools stay
 * consistent. BoardDriver draws a step and applies it straight to nodes, buttons and the fill
 * manager, without any taps; the tests then let the level run for a random pause. The invariant
 * checks return a list of violations, so comparing it with an empty list prints whatever broke.
 * Further tests turn buttons while the first candies are still arriving, end and unload a level,
 * and begin from an authored layout.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardStartInfoFiller.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Query.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/pool/PoolElement.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/EventRecorder.h"

namespace {

using TwirlTests::BoardLevel;
using TwirlTests::BoardLevelOptions;
using Zu::Managers::Events::EventTypes;
using Broken = std::vector<std::string>;

// Plays the board the way the game's later parts will: explosions, merges,
// turns, special skills and conversions, each followed by a refill, at
// varying moments, with the candies' tweens still running.
class BoardDriver {
public:
    BoardDriver(BoardLevel& level, unsigned seed) : level(level), random(seed) {}

    // Shifts the candies one place along the button's ring: A B C D on nodes 0 to 3 become D A B
    // C. Each waiting candy is read before its node receives the moving one, and the last pass
    // wraps round to node 0. All nodes are tested for gaps first, so a ring is never left half
    // turned.
    void Turn(RotateButton& button) {
        for (Node* node : button.Nodes)
            if (node->EmptyNode) return;  // a button never moves a gap
        BaseCandyObject* moving = button.Nodes[0]->GetCandyObject();
        for (std::size_t k = 1; k <= button.Nodes.size(); ++k) {
            Node* next = button.Nodes[k % button.Nodes.size()];
            BaseCandyObject* waiting = next->GetCandyObject();
            moving->NodeChangeWithRotateButton(*next);
            moving = waiting;
        }
    }

    void RandomStep() {
        Board& board = level.board();
        // Six equally likely draws: two of them explode one to four nodes, and the others merge,
        // turn, use a skill or convert a candy. The same node can be drawn twice within a step, so
        // a node that was just emptied may be hit again.
        switch (Draw(6)) {
            case 0:
            case 1:
                for (int n = Draw(4) + 1; n > 0; --n) RandomNode().NodeExplosion(1);
                break;
            case 2: {
                Node& target = RandomNode();
                target.NodeMerge(target);
                // Merges the neighbour in the next column into the target. In the last column the
                // index is clamped, with 4 columns min(3 + 1, 3) = 3, so the target is merged into
                // itself a second time.
                level.node(target.XIndex, std::min(target.YIndex + 1, board.ColumnMaxCount - 1)).NodeMerge(target);
                level.fill().CreateNewSpecialCandyAndFillTheNode(target, Draw(2) ? PoolID::BombCandy : PoolID::RocketCandy);
                break;
            }
            case 3:
                // A board may have no buttons at all. Draw(0) would then ask for the range 0 to
                // -1, which the distribution does not allow.
                if (!board.RotateButtons.empty()) Turn(*board.RotateButtons[Draw(static_cast<int>(board.RotateButtons.size()))]);
                return;  // a turn is not followed by a refill
            case 4:
                level.fill().SpecialSkill(RandomNode(), Draw(2) ? PoolID::BombCandy : PoolID::BoxDoubleSpecialTaskCandy);
                break;
            default:
                level.fill().RandomStandardCandyConvertToSpecialCandy();
                break;
        }
        level.bus().InvokeEvent(EventTypes::CheckAndFillBoard);
    }

    // Gives 0 to 0.78 s in steps of 0.02 s. Zero is possible, so two steps can follow each other
    // with no time between them.
    double RandomPause() { return 0.02 * Draw(40); }

private:
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    Node& RandomNode() { return level.node(Draw(level.board().LineMaxCount), Draw(level.board().ColumnMaxCount)); }

    // Held by reference, so the level must outlive the driver.
    BoardLevel& level;
    std::mt19937 random;
};

struct Size {
    int lines;
    int columns;
};

class BoardPlay : public ::testing::TestWithParam<Size> {
protected:
    static BoardLevelOptions Options() {
        BoardLevelOptions options;
        options.lines = GetParam().lines;
        options.columns = GetParam().columns;
        // The 25 nodes of a 5 by 5 board already outnumber these 20 candies, while a 4 by 4 board
        // needs only 16.
        options.counts.standardCandy = 20;  // small pools, so play makes them grow
        options.counts.nodeExplosionFx = 4;
        options.counts.bombCandy = 1;
        options.counts.rocketCandy = 1;
        options.counts.specialTask = 1;
        return options;
    }
};

TEST_P(BoardPlay, TheStartFillKeepsTheBoardAndPoolsConsistentEveryFrame) {
    BoardLevel level(Options());
    level.Start();
    EXPECT_EQ(level.RunChecked(1.5), Broken{});
    for (int i = 0; i < GetParam().lines; ++i)
        for (int j = 0; j < GetParam().columns; ++j) EXPECT_FALSE(level.node(i, j).EmptyNode);
}

TEST_P(BoardPlay, PlayKeepsTheBoardAndPoolsConsistentEveryFrame) {
    BoardLevel level(Options());
    level.Start();
    // Gives each board size its own fixed seed, for example 7 + 4 * 31 + 4 = 135 for 4 by 4 and
    // 232 for 7 by 8.
    BoardDriver driver(level, 7u + static_cast<unsigned>(GetParam().lines * 31 + GetParam().columns));
    for (int step = 0; step < 60; ++step) {
        driver.RandomStep();
        // Checked once right after the step, before any frame has run, because a pause of zero or
        // later frames could otherwise hide a state that was broken only for a moment.
        ASSERT_EQ(TwirlTests::BoardInvariants::Check(level.board(), level.pool()), Broken{}) << "step " << step;
        ASSERT_EQ(level.RunChecked(driver.RandomPause()), Broken{}) << "step " << step;
    }
    EXPECT_EQ(level.RunChecked(1.0), Broken{});
}

TEST_P(BoardPlay, TurnsDuringTheArrivalOfTheStartFillKeepEveryCandyOnItsNode) {
    BoardLevel level(Options());
    BoardDriver driver(level, 3u);
    level.StartAndFill();
    // Thirty frames of 1/60 s cover half a second, with every button turned in each frame, so
    // candies change nodes while still on their way to an earlier one.
    for (int frame = 0; frame < 30; ++frame) {
        for (RotateButton* button : level.board().RotateButtons) driver.Turn(*button);
        ASSERT_EQ(level.RunChecked(1.0 / 60.0), Broken{}) << "frame " << frame;
    }
    level.RunFor(1.0);
    for (int i = 0; i < GetParam().lines; ++i)
        for (int j = 0; j < GetParam().columns; ++j)
            EXPECT_LT(glm::length(level.node(i, j).GetCandyObject()->transform().localPosition()), 1e-3f)
                << "every candy settled on its node";
}

TEST_P(BoardPlay, TheLevelEndBringsEveryPooledObjectHomeBeforeTheLevelIsUnloaded) {
    BoardLevel level(Options());
    level.Start();
    BoardDriver driver(level, 11u);
    for (int step = 0; step < 25; ++step) {
        driver.RandomStep();
        level.RunFor(driver.RandomPause());
    }
    Zu::Managers::Events::EventRunner::LevelFinish();
    Engine::Transform* home = level.pool().poolParent;
    for (auto* element : Engine::FindObjectsOfType<Zu::Managers::Pool::PoolElement>(true)) {
        // Objects still parented elsewhere would be destroyed together with the level root below,
        // leaving the pool with references to dead objects.
        EXPECT_EQ(element->transform().parent(), home) << element->gameObject().name();
        EXPECT_FALSE(element->gameObject().activeSelf()) << element->gameObject().name();
    }
    Engine::DestroyImmediate(&level.levelRoot());  // the level scene goes
    level.RunFor(0.5);
    EXPECT_EQ(TwirlTests::BoardInvariants::CheckPool(level.pool()), Broken{}) << "nothing pooled went with it";
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardPlay,
                         ::testing::Values(Size{4, 4}, Size{5, 5}, Size{6, 5}, Size{1, 4}, Size{4, 1}, Size{7, 8}));

TEST(BoardPlayAuthored, AnAuthoredStartWithSpecialTaskObjectsStaysConsistentThroughPlay) {
    constexpr auto R = CandyObjectType::RedCandy;
    constexpr auto Box = CandyObjectType::BoxDoubleSpecialTaskCandy;
    constexpr auto Plate = CandyObjectType::PlateSpecialTaskCandy;
    BoardLevelOptions options;
    options.startInfo = BoardStartInfoFiller::SetBoardStartInfo(
        {{R, Box, CandyObjectType::None, Plate},
         {CandyObjectType::BombCandy, R, CandyObjectType::BallonSpecialTaskCandy, CandyObjectType::None},
         {CandyObjectType::None, CandyObjectType::RocketCandy, R, CandyObjectType::BoxOneSpecialTaskCandy},
         {Plate, CandyObjectType::None, Box, R}});
    BoardLevel level(options);
    // Has to exist before Start, or it would miss the LevelStart counted below.
    TwirlTests::EventRecorder events(level.bus(), {EventTypes::LevelStart, EventTypes::ExplosionNode});
    level.Start();
    ASSERT_EQ(level.RunChecked(0.5), Broken{});
    EXPECT_EQ(events.Count(EventTypes::LevelStart), 1);
    BoardDriver driver(level, 5u);
    for (int step = 0; step < 40; ++step) {
        driver.RandomStep();
        ASSERT_EQ(level.RunChecked(driver.RandomPause()), Broken{}) << "step " << step;
    }
    // Shows that the random steps did explode something; without it, a run that changed nothing
    // would pass as well.
    EXPECT_GT(events.Count(EventTypes::ExplosionNode), 0);
}

}  // namespace
