/*
 * Checks the timing and order of a board turn: tap, countdown, match check, resolution, refill and
 * the next check. Boards are written as rows of letters, where R is red, X a bomb, Q a box and '-'
 * a gap, and a cell is given as row, then column. The tests tap through the rig, step the clock to
 * a moment measured from the turn, and read events with their times from the recorder. Most
 * expected times are sums of 0.35 s from countdown to check, 0.15 s from match to resolution, and
 * 0.5 s of hold after a special explosion.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/ISpecialCandyExplosion.h"
#include "board/MatchData.h"
#include "board/Node.h"
#include "board/PuzzleSelectSystem.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FloatArgs.h"
#include "framework/events/PoolIDArgs.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/FrameTime.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::EventTypes;
using Rows = std::vector<std::string>;
using Cell = std::pair<int, int>;

// Far below a frame: the times below are exact to the frame.
constexpr double kTolerance = 1e-4;

// No two neighbours alike, and no red: nothing matches until a test says so.
const Rows kStill4x4 = {"YBTG", "TGOP", "OPYB", "YBTG"};
// Turning the button at (0, 0) brings the red of (0, 0) next to three more.
const Rows kMatchingTurn = {"RBRR", "TGRP", "OPYB", "YBTG"};

// Stands in for the special candy controller: announces every special candy
// explosion with the board's usual 0.5 s hold, as the real one does first.
class HoldingSpecialCandies : public Engine::Behaviour, public ISpecialCandyExplosion {
public:
    // Raises only the hold and ignores which candy exploded and where, so the candy's own effects
    // on other nodes do not disturb the timing. The arguments live on the stack and are valid only
    // during the InvokeEvent call.
    void ExplosionSpecialCandy(CandyObjectType, Node*) override {
        Zu::Managers::Events::FloatArgs hold(0.5f);
        Zu::Managers::MainManager::Instance()->EventManager()->InvokeEvent(EventTypes::SpecialCandyExplosion, &hold);
    }
};

// The tests that need the hold call this before StartLevel, so the component is in place when the
// level starts.
void AddSpecialCandyHold(BoardPlayRig& rig) {
    Engine::World& world = rig.level().harness().world();
    world.BeginConstruction();
    Engine::GameObject::Create("Specials", &rig.level().levelRoot().transform())->AddComponent<HoldingSpecialCandies>();
    world.EndConstruction();
}

// Keeps the recorded order and repeated events; the order in which the kinds are listed has no
// effect on the result.
std::vector<EventTypes> KindsOf(const EventRecorder& recorder, std::initializer_list<EventTypes> kinds) {
    std::vector<EventTypes> out;
    for (const auto& e : recorder.entries())
        if (std::find(kinds.begin(), kinds.end(), e.type) != kinds.end()) out.push_back(e.type);
    return out;
}

// Dereferences the node of each entry, so it may be given only events that carry one, such as
// ExplosionNode.
std::vector<Cell> CellsOf(const std::vector<EventRecorder::Entry>& entries) {
    std::vector<Cell> cells;
    for (const auto& e : entries) cells.emplace_back(e.node->XIndex, e.node->YIndex);
    return cells;
}

// Taps so that the tap is handled in the frame that ends at `time`.
void TapButtonAt(BoardPlayRig& rig, double time, int row, int column) {
    // Stops one frame early, because the tap is queued first and handled by the Step that follows.
    // The second argument of RunUntil is an offset added to the first.
    rig.RunUntil(time - kFrame, 0.0);
    rig.TapButton(row, column);
    rig.Step();
}

void TapNodeAt(BoardPlayRig& rig, double time, int row, int column) {
    rig.RunUntil(time - kFrame, 0.0);
    rig.TapNode(row, column);
    rig.Step();
}

// Time of the latest turn. A PlayerMove must have been recorded already, since back() on an empty
// list is undefined.
double TurnTime(BoardPlayRig& rig) { return rig.recorder().Of(EventTypes::PlayerMove).back().time; }

// --- turns -----------------------------------------------------------------

TEST(BoardPlayTurn, ATapOnAButtonMovesEachCandyToTheNextNodeAndAnnouncesTheMove) {
    BoardPlayRig rig(kStill4x4);
    rig.StartLevel();
    rig.TapButton(0, 0);
    rig.Step();
    // (0,0) (0,1) (1,1) (1,0) held Y B G T and now hold T Y B G.
    EXPECT_EQ(rig.Rows(), (Rows{"TYTG", "GBOP", "OPYB", "YBTG"}));
    EXPECT_EQ(KindsOf(rig.recorder(), {EventTypes::PlayerMove, EventTypes::StartCountDownToCheckMatch}),
              (std::vector<EventTypes>{EventTypes::PlayerMove, EventTypes::StartCountDownToCheckMatch}));
}

TEST(BoardPlayTurn, AClosedButtonAndAButtonWithAnEmptyNodeIgnoreTaps) {
    // The box on (0, 1) closes the button at (0, 0).
    BoardPlayRig rig({"YQTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.NodeAt(2, 2).NodeExplosion(1);  // empties a node of the button at (2, 2)
    // Taken after the explosion, so the gap is part of the expected rows. That also shows that an
    // explosion made directly on a node does not start a refill.
    const Rows before = rig.Rows();
    rig.TapButton(0, 0);
    rig.Step(2);
    rig.TapButton(2, 2);
    rig.Step(2);
    EXPECT_FALSE(rig.ButtonAt(0, 0).ButtonActive());
    EXPECT_EQ(rig.Rows(), before);
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 0);
    EXPECT_EQ(rig.recorder().Count(EventTypes::StartCountDownToCheckMatch), 0);
}

TEST(BoardPlayTurn, AMovedBombExplodesThreeTenthsOfASecondLaterAtItsNewNode) {
    BoardPlayRig rig({"XBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.TapButton(0, 0);
    rig.Step();
    const double turn = TurnTime(rig);
    // Running to 0.4 s leaves room past the expected 0.3 s, so a second explosion shortly
    // afterwards would be counted too.
    rig.RunUntil(turn, 0.4);
    const auto bombs = rig.recorder().Of(EventTypes::ExplosionNode);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].candyType, CandyObjectType::BombCandy);
    EXPECT_EQ(bombs[0].node, &rig.NodeAt(0, 1));
    EXPECT_NEAR(bombs[0].time - turn, 0.3, kTolerance);
}

TEST(BoardPlayTurn, TwoQuickTurnsKeepOnlyTheSecondTurnsTimer) {
    BoardPlayRig rig({"XBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    TapButtonAt(rig, rig.Now() + kFrame, 0, 0);
    const double first = TurnTime(rig);
    TapButtonAt(rig, first + 0.1, 0, 0);  // the bomb goes on from (0, 1) to (1, 1)
    rig.RunUntil(first, 0.6);
    const auto bombs = rig.recorder().Of(EventTypes::ExplosionNode);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].node, &rig.NodeAt(1, 1));
    // The second turn comes at 0.1 s and starts a new wait of 0.3 s, hence 0.4 s. Had the first
    // timer survived, there would be an explosion at 0.3 s as well.
    EXPECT_NEAR(bombs[0].time - first, 0.4, kTolerance);
}

// --- the flow's timeline ---------------------------------------------------

TEST(BoardPlayFlow, AMatchingTurnChecksExplodesRefillsAndChecksAgainOnTime) {
    // The turn makes the top rows TRRR and GBRP, which joins the reds at (0, 1), (0, 2), (0, 3)
    // and (1, 2). The check comes at 0.35 s, resolution and refill at 0.35 + 0.15 = 0.5 s, and the
    // refill starts another countdown that ends at 0.5 + 0.35 = 0.85 s.
    BoardPlayRig rig(kMatchingTurn);
    rig.StartLevel();
    rig.TapButton(0, 0);
    rig.Step();
    const double turn = TurnTime(rig);
    rig.RunUntil(turn, 0.9);

    const EventRecorder& rec = rig.recorder();
    // Stops the test before index 1 is read below if the second check never came.
    ASSERT_GE(rec.Count(EventTypes::CheckMatch), 2);
    EXPECT_NEAR(rig.Times(EventTypes::CheckMatch)[0] - turn, 0.35, kTolerance);
    EXPECT_NEAR(rig.Times(EventTypes::MatchDetected)[0] - turn, 0.35, kTolerance);
    EXPECT_NEAR(rig.Times(EventTypes::ExplosionNodeStart)[0] - turn, 0.5, kTolerance);
    EXPECT_NEAR(rig.Times(EventTypes::CheckAndFillBoard)[0] - turn, 0.5, kTolerance);
    EXPECT_NEAR(rig.Times(EventTypes::CheckMatch)[1] - turn, 0.85, kTolerance);
    EXPECT_EQ(CellsOf(rec.Of(EventTypes::ExplosionNode)), (std::vector<Cell>{{0, 1}, {0, 2}, {0, 3}, {1, 2}}));
    const std::vector<EventTypes> resolution = {EventTypes::ExplosionNodeStart, EventTypes::ExplosionNode,
                                                EventTypes::ExplosionNode,      EventTypes::ExplosionNode,
                                                EventTypes::ExplosionNode,      EventTypes::CheckAndFillBoard,
                                                EventTypes::CheckRotateButtons, EventTypes::StartCountDownToCheckMatch};
    const auto kinds = KindsOf(rec, {EventTypes::ExplosionNodeStart, EventTypes::ExplosionNode,
                                     EventTypes::CheckAndFillBoard, EventTypes::CheckRotateButtons,
                                     EventTypes::StartCountDownToCheckMatch});
    // The turn's countdown comes first, then the resolution in this order.
    ASSERT_GE(kinds.size(), resolution.size() + 1);
    // Skips the turn's own countdown at index 0 and compares the next eight events. Whatever
    // follows them is left open, since the refilled candies may match again.
    EXPECT_EQ(std::vector<EventTypes>(kinds.begin() + 1, kinds.begin() + 1 + resolution.size()), resolution);
}

TEST(BoardPlayFlow, AChainRunsUntilTheBoardIsStillAndLeavesItFull) {
    BoardPlayRig rig(kMatchingTurn);
    rig.StartLevel();
    rig.TapButton(0, 0);
    rig.Step();
    ASSERT_TRUE(rig.RunUntilStill());
    // Each resolution is followed by a refill and a check; the last check
    // finds nothing.
    const EventRecorder& rec = rig.recorder();
    // Holds for any length of chain. With one further match after the first, checks come at 0.35,
    // 0.85 and 1.35 s and refills at 0.5 and 1.0 s, which makes three checks to two refills.
    EXPECT_EQ(rec.Count(EventTypes::CheckMatch), rec.Count(EventTypes::CheckAndFillBoard) + 1);
    EXPECT_EQ(rec.entries().back().type, EventTypes::CheckMatch);
    for (const std::string& row : rig.Rows()) EXPECT_EQ(row.find('-'), std::string::npos);
}

TEST(BoardPlayFlow, TwoTurnsAFifthOfASecondApartGiveOneCheckAfterTheSecond) {
    BoardPlayRig rig(kStill4x4);
    rig.StartLevel();
    TapButtonAt(rig, rig.Now() + kFrame, 0, 0);
    const double first = TurnTime(rig);
    // At 0.2 s the first countdown of 0.35 s is still running. The second turn restarts it, so the
    // only check comes 0.55 s after the first turn, not at 0.35 s.
    TapButtonAt(rig, first + 0.2, 2, 2);
    const double second = TurnTime(rig);
    rig.RunUntil(second, 1.0);
    ASSERT_EQ(rig.Times(EventTypes::CheckMatch).size(), 1u);
    EXPECT_NEAR(rig.Times(EventTypes::CheckMatch)[0] - second, 0.35, kTolerance);
    EXPECT_EQ(rig.recorder().Count(EventTypes::MatchDetected), 0);
}

// --- match groups ----------------------------------------------------------

// Six rows of five without two neighbours alike and without red; a case
// paints its reds, bombs and boxes over rows 3 to 5, away from the button at
// (0, 0) whose turn starts the check.
Rows Painted(const std::vector<std::pair<Cell, char>>& paint) {
    Rows rows = {"YBTGO", "TGOPY", "OPYBT", "YBTGO", "TGOPY", "OPYBT"};
    // Cells are not range checked: rows must be 0 to 5 and columns 0 to 4. If a cell is painted
    // twice, the later letter wins.
    for (const auto& [cell, letter] : paint) rows[cell.first][cell.second] = letter;
    return rows;
}

std::vector<std::pair<Cell, char>> Reds(const std::vector<Cell>& cells) {
    std::vector<std::pair<Cell, char>> paint;
    for (const Cell& cell : cells) paint.emplace_back(cell, 'R');
    return paint;
}

// One painted board and its expected resolution. Formations replace the match system's list for
// the case. An empty resolved list means that no match may be detected at all, and formedAt is
// read only when formed is something other than None.
struct GroupCase {
    const char* name;
    std::vector<std::pair<Cell, char>> paint;
    std::vector<SpecialCandyMatchInfo> formations;
    // Every candy exploded or merged by the resolution, in order.
    std::vector<Cell> resolved;
    CandyObjectType formed = CandyObjectType::None;
    Cell formedAt{-1, -1};
};

// The two numbers are the smallest and largest group size an entry applies to, both included. A
// group of six is outside 5 to 5 but inside 5 to 8; where 5 to 8 and 6 to 6 both fit, the entry
// listed first wins.
const SpecialCandyMatchInfo kBombOfFive{PoolID::BombCandy, 5, 5};
const SpecialCandyMatchInfo kRocketOfFiveToEight{PoolID::RocketCandy, 5, 8};
const SpecialCandyMatchInfo kBombOfSix{PoolID::BombCandy, 6, 6};
// Listed in the order in which the group is expected to resolve: along row 3 to the right, down,
// and back along row 4. The same list serves as the paint, where order does not matter.
const std::vector<Cell> kSix = {{3, 0}, {3, 1}, {3, 2}, {4, 2}, {4, 1}, {4, 0}};

// The expected orders start at the group's first cell in row order and follow a depth-first walk:
// right, then down, then left. In the group of five, (4, 2) therefore leads to (4, 3) before (4,
// 1). Paint lists are partly given in another order, which shows that the result depends on the
// board and not on the painting.
const std::vector<GroupCase> kGroupCases = {
    {"three in a row are no match", Reds({{3, 0}, {3, 1}, {3, 2}}), {}, {}},
    {"an L of four explodes", Reds({{3, 0}, {4, 0}, {5, 0}, {5, 1}}), {}, {{3, 0}, {4, 0}, {5, 0}, {5, 1}}},
    {"five merge into the first node and form a bomb", Reds({{4, 3}, {4, 2}, {4, 1}, {3, 1}, {3, 2}}),
     {kBombOfFive}, {{3, 1}, {3, 2}, {4, 2}, {4, 3}, {4, 1}}, CandyObjectType::BombCandy, {3, 1}},
    {"six take the entry that applies", Reds(kSix), {kBombOfFive, kRocketOfFiveToEight}, kSix,
     CandyObjectType::RocketCandy, {3, 0}},
    {"six take the first entry that applies", Reds(kSix), {kRocketOfFiveToEight, kBombOfSix}, kSix,
     CandyObjectType::RocketCandy, {3, 0}},
    {"two groups resolve in scan order", Reds({{5, 0}, {5, 1}, {5, 2}, {5, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}), {},
     {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}}},
    {"diagonal neighbours stay apart", Reds({{3, 0}, {3, 1}, {4, 2}, {5, 2}}), {}, {}},
    {"a box keeps two pairs apart",
     {{{3, 0}, 'R'}, {{3, 1}, 'R'}, {{3, 2}, 'Q'}, {{3, 3}, 'R'}, {{3, 4}, 'R'}},
     {},
     {}},
};

TEST(BoardPlayMatch, GroupsOfEqualCandiesResolveByTheirSize) {
    for (const GroupCase& c : kGroupCases) {
        SCOPED_TRACE(c.name);
        BoardPlayRig rig(Painted(c.paint));
        // Set before the level starts, and on a new rig for each case, so no formation carries
        // over to the next one.
        rig.match().SpecialCandyMatchInfos = c.formations;
        rig.StartLevel();
        rig.TapButton(0, 0);
        rig.Step();
        const double turn = TurnTime(rig);
        // Ends at the resolution, well before the check at 0.85 s that follows the refill, so
        // matches among new candies cannot add to the counts.
        rig.RunUntil(turn, 0.5);
        const EventRecorder& rec = rig.recorder();
        if (c.resolved.empty()) {
            // Runs on past the moments when a check and a resolution would have happened, so their
            // absence means something.
            rig.RunUntil(turn, 1.0);
            EXPECT_EQ(rec.Count(EventTypes::MatchDetected), 0);
            EXPECT_EQ(rec.Count(EventTypes::ExplosionNode), 0);
            continue;
        }
        // A failed assertion leaves the whole test, and the remaining cases do not run; the trace
        // above tells which case it was.
        ASSERT_EQ(rec.Count(EventTypes::ExplosionNodeStart), 1);
        EXPECT_NEAR(rig.Times(EventTypes::MatchDetected)[0] - turn, 0.35, kTolerance);
        EXPECT_NEAR(rig.Times(EventTypes::ExplosionNodeStart)[0] - turn, 0.5, kTolerance);
        // Merged candies raise ExplosionNode as well, so this list covers groups that form a
        // special candy too.
        EXPECT_EQ(CellsOf(rec.Of(EventTypes::ExplosionNode)), c.resolved);
        const auto formed = rec.Of(EventTypes::FormedSpecialCandy);
        if (c.formed == CandyObjectType::None) {
            EXPECT_TRUE(formed.empty());
            continue;
        }
        ASSERT_EQ(formed.size(), 1u);
        EXPECT_EQ(formed[0].candyType, c.formed);
        EXPECT_EQ(formed[0].node, &rig.NodeAt(c.formedAt.first, c.formedAt.second));
        EXPECT_EQ(rig.NodeAt(c.formedAt.first, c.formedAt.second).GetCandyObjectType(), c.formed);
    }
}

TEST(BoardPlayMatch, FourBombsAreFoundAndPulseButAreNotResolved) {
    // The bombs lie in rows 3 and 4, outside the button's ring, so the turn does not move them and
    // their 0.3 s timers never start.
    BoardPlayRig rig(Painted({{{3, 0}, 'X'}, {{3, 1}, 'X'}, {{4, 0}, 'X'}, {{4, 1}, 'X'}}));
    rig.StartLevel();
    rig.TapButton(0, 0);
    rig.Step();
    const double turn = TurnTime(rig);
    // Between detection at 0.35 s and the resolution at 0.5 s, while the nodes are still marked as
    // matched.
    rig.RunUntil(turn, 0.4);
    const EventRecorder& rec = rig.recorder();
    ASSERT_EQ(rec.Count(EventTypes::MatchDetected), 1);
    EXPECT_TRUE(rig.NodeAt(3, 0).MatchedNode);
    EXPECT_TRUE(rig.NodeAt(4, 1).MatchedNode);
    rig.RunUntil(turn, 2.0);
    EXPECT_EQ(rec.Count(EventTypes::ExplosionNodeStart), 1);
    EXPECT_EQ(rec.Count(EventTypes::ExplosionNode), 0);
    // Nothing was resolved, so nothing refills and no further check comes.
    EXPECT_EQ(rec.Count(EventTypes::CheckAndFillBoard), 0);
    EXPECT_EQ(rec.Count(EventTypes::CheckMatch), 1);
    EXPECT_EQ(rig.NodeAt(4, 1).GetCandyObjectType(), CandyObjectType::BombCandy);
}

TEST(BoardPlayMatch, AfterLevelSuccessChecksChangeNothing) {
    BoardPlayRig rig(Painted(Reds({{3, 0}, {4, 0}, {5, 0}, {5, 1}})));
    rig.StartLevel();
    // The button still turns after the success and the countdown still leads to one check, but the
    // four reds, which would otherwise explode, are left alone.
    rig.Raise(EventTypes::LevelSuccess);
    rig.TapButton(0, 0);
    rig.Step();
    const Rows turned = rig.Rows();
    rig.RunUntil(TurnTime(rig), 1.0);
    EXPECT_EQ(rig.recorder().Count(EventTypes::CheckMatch), 1);
    EXPECT_EQ(rig.recorder().Count(EventTypes::MatchDetected), 0);
    EXPECT_EQ(rig.Rows(), turned);
}

// --- holds -----------------------------------------------------------------

TEST(BoardPlayHold, TwoSpecialCandyExplosionsHoldTheBoardUntilHalfASecondAfterTheSecond) {
    BoardPlayRig rig({"YBTG", "TGOP", "XPYX", "YBTG"});
    AddSpecialCandyHold(rig);
    rig.StartLevel();
    TapNodeAt(rig, rig.Now() + kFrame, 2, 0);
    const double first = rig.recorder().Of(EventTypes::SpecialCandyExplosion).at(0).time;
    TapNodeAt(rig, first + 0.3, 2, 3);
    rig.RunUntil(first, 1.3);
    const EventRecorder& rec = rig.recorder();
    ASSERT_EQ(rec.Count(EventTypes::SpecialCandyExplosion), 2);
    EXPECT_NEAR(rig.Times(EventTypes::SpecialCandyExplosion)[1] - first, 0.3, kTolerance);
    ASSERT_EQ(rec.Count(EventTypes::CheckAndFillBoard), 1);
    // The second explosion at 0.3 s renews the hold: 0.3 + 0.5 = 0.8 s. With the first hold alone,
    // the refill would come at 0.5 s. The check follows 0.35 s after the refill, at 1.15 s.
    EXPECT_NEAR(rig.Times(EventTypes::CheckAndFillBoard)[0] - first, 0.8, kTolerance);
    ASSERT_EQ(rec.Count(EventTypes::CheckMatch), 1);
    EXPECT_NEAR(rig.Times(EventTypes::CheckMatch)[0] - first, 1.15, kTolerance);
    EXPECT_NE(rig.NodeAt(2, 0).GetCandyObjectType(), CandyObjectType::None);
    EXPECT_NE(rig.NodeAt(2, 3).GetCandyObjectType(), CandyObjectType::None);
}

TEST(BoardPlayHold, AnExplosionDuringTheWaitCancelsTheResolutionUntilTheCheckAfterTheHold) {
    Rows rows = kMatchingTurn;
    rows[3][0] = 'X';
    BoardPlayRig rig(rows);
    AddSpecialCandyHold(rig);
    rig.StartLevel();
    rig.TapButton(0, 0);
    rig.Step();
    const double turn = TurnTime(rig);
    TapNodeAt(rig, turn + 0.4, 3, 0);  // between MatchDetected (0.35) and the resolution (0.5)
    rig.RunUntil(turn, 1.45);
    const EventRecorder& rec = rig.recorder();
    // Just one start: the resolution due at 0.5 s was dropped, not postponed. The bomb at 0.4 s
    // holds the board until 0.9 s, the next check comes at 1.25 s, and only that one leads to a
    // resolution, at 1.4 s.
    ASSERT_EQ(rec.Count(EventTypes::ExplosionNodeStart), 1);
    EXPECT_NEAR(rig.Times(EventTypes::CheckAndFillBoard)[0] - turn, 0.9, kTolerance);
    EXPECT_NEAR(rig.Times(EventTypes::CheckMatch)[1] - turn, 1.25, kTolerance);
    // The group was found again and resolved after the hold.
    EXPECT_NEAR(rig.Times(EventTypes::ExplosionNodeStart)[0] - turn, 1.4, kTolerance);
    // The tapped bomb raises ExplosionNode too, so only the reds are collected.
    std::vector<Cell> reds;
    for (const auto& e : rec.Of(EventTypes::ExplosionNode))
        if (e.candyType == CandyObjectType::RedCandy) reds.emplace_back(e.node->XIndex, e.node->YIndex);
    EXPECT_EQ(reds, (std::vector<Cell>{{0, 1}, {0, 2}, {0, 3}, {1, 2}}));
}

// --- selection -------------------------------------------------------------

void ArmSkill(BoardPlayRig& rig, PoolID kind) {
    // The arguments are a local object passed by address, so listeners may use the pointer only
    // while Raise runs.
    Zu::Managers::Events::PoolIDArgs skill(kind);
    rig.Raise(EventTypes::SpecialCandySkillActived, &skill);
}

TEST(BoardPlaySelection, AnArmedSkillWaitsForATapNearANodeAndThenPlacesItsCandyThere) {
    BoardPlayRig rig(kStill4x4);
    rig.StartLevel();
    ArmSkill(rig, PoolID::BombCandy);
    // A tap too far from any node neither uses up the skill nor disarms it.
    rig.TapWorld(rig.BesideBoard(1, 3.5f));
    rig.Step(2);
    EXPECT_TRUE(rig.selection().SpecialSkillActived());
    EXPECT_EQ(rig.recorder().Count(EventTypes::SpecialCandySkillUsed), 0);

    rig.TapNode(1, 1);
    rig.Step();
    const double used = rig.Now();
    EXPECT_FALSE(rig.selection().SpecialSkillActived());
    EXPECT_EQ(rig.NodeAt(1, 1).GetCandyObjectType(), CandyObjectType::BombCandy);
    EXPECT_EQ(KindsOf(rig.recorder(), {EventTypes::SpecialCandySkillUsed, EventTypes::MatchDetected}),
              (std::vector<EventTypes>{EventTypes::SpecialCandySkillUsed, EventTypes::MatchDetected}));
    // Forced: the board is refilled and checked even though nothing matched.
    rig.RunUntil(used, 0.6);
    // Placing the candy raises MatchDetected at once, without a countdown, so the refill comes
    // after the usual 0.15 s and the check at 0.15 + 0.35 = 0.5 s.
    EXPECT_NEAR(rig.Times(EventTypes::CheckAndFillBoard).at(0) - used, 0.15, kTolerance);
    EXPECT_NEAR(rig.Times(EventTypes::CheckMatch).at(0) - used, 0.5, kTolerance);
}

TEST(BoardPlaySelection, WithTheSkillArmedATapOnAButtonDoesNotTurnIt) {
    BoardPlayRig rig(kStill4x4);
    rig.StartLevel();
    ArmSkill(rig, PoolID::RocketCandy);
    rig.TapButton(0, 0);
    rig.Step();
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 0);
    // The tap is not lost: it places the skill's candy at a node near the button instead of
    // turning it.
    EXPECT_EQ(rig.recorder().Count(EventTypes::SpecialCandySkillUsed), 1);
}

TEST(BoardPlaySelection, AfterLevelFailTapsDoNothingEvenWithASkillArmed) {
    BoardPlayRig rig({"XBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.Raise(EventTypes::LevelFail);
    const Rows before = rig.Rows();
    rig.TapButton(0, 0);
    rig.Step(2);
    rig.TapNode(0, 0);  // the bomb
    rig.Step(2);
    ArmSkill(rig, PoolID::BombCandy);
    rig.TapNode(2, 2);
    // Thirty frames give a delayed reaction to any of the three taps time to show up before the
    // rows are compared.
    rig.Step(30);
    EXPECT_EQ(rig.Rows(), before);
    EXPECT_EQ(rig.recorder().Count(EventTypes::PlayerMove), 0);
    EXPECT_EQ(rig.recorder().Count(EventTypes::ExplosionNode), 0);
    EXPECT_EQ(rig.recorder().Count(EventTypes::SpecialCandySkillUsed), 0);
}

TEST(BoardPlaySelection, ATapOnABombExplodesIt) {
    BoardPlayRig rig({"XBTG", "TGOP", "OPYB", "YBTG"});
    rig.StartLevel();
    rig.TapNode(0, 0);
    // A single frame is enough: a tapped bomb explodes at once, unlike a moved one, which waits
    // 0.3 s.
    rig.Step();
    const auto explosions = rig.recorder().Of(EventTypes::ExplosionNode);
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0].candyType, CandyObjectType::BombCandy);
    EXPECT_EQ(explosions[0].node, &rig.NodeAt(0, 0));
}

}  // namespace
}  // namespace TwirlTests
