/*
 * Tests how a board is filled at the start, refilled after explosions and changed by special
 * candies, with and without holes. BoardLevel sets up a small level from options; a test starts
 * it, explodes nodes, raises the refill event or calls the fill manager, and then reads the nodes.
 * Candies are compared by pointer, which tells one that moved from a new one of the same colour.
 * Event recorders are mostly created after the start fill, so that they hold just the events of
 * the step under test.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardStartInfoFiller.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/BoardStartCreator.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRunner.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardInvariants.h"
#include "tests/support/BoardLevel.h"
#include "tests/support/EventRecorder.h"

namespace {

using TwirlTests::BoardLevel;
using TwirlTests::BoardLevelOptions;
using TwirlTests::EventRecorder;
using Zu::Managers::Events::EventTypes;
using Kinds = std::vector<std::vector<CandyObjectType>>;

constexpr auto R = CandyObjectType::RedCandy;
constexpr auto Y = CandyObjectType::YellowCandy;
constexpr auto B = CandyObjectType::BlueCandy;
constexpr auto G = CandyObjectType::GreenCandy;

// The other options keep their defaults, which give the 4 x 4 board that several tests use without
// calling this.
BoardLevelOptions Size(int lines, int columns) {
    BoardLevelOptions options;
    options.lines = lines;
    options.columns = columns;
    return options;
}

// Row 0 comes first, the end towards which candies fall. A node without a candy, such as a hole,
// gives nullptr.
std::vector<BaseCandyObject*> Column(BoardLevel& level, int column) {
    std::vector<BaseCandyObject*> out;
    for (int row = 0; row < level.board().LineMaxCount; ++row) out.push_back(level.node(row, column).GetCandyObject());
    return out;
}

// The event is handled before the call returns, so the tests can read the new board without
// stepping the world.
void Refill(BoardLevel& level) { level.bus().InvokeEvent(EventTypes::CheckAndFillBoard); }

// With rows 1 and 3 exploded, the survivors of rows 0, 2 and 4 end up in rows 0, 1 and 2 in the
// same order, and rows 3 and 4 get new candies.
TEST(BoardRefill, ACandyColumnClosesUpTowardsRowZeroAndNewCandiesFillTheTop) {
    BoardLevel level(Size(5, 2));
    level.StartAndFill();
    // Lets the start fill's own movement finish, so the offsets measured later come from the
    // refill.
    level.RunFor(1.0);
    const std::vector<BaseCandyObject*> before = Column(level, 0);
    const std::vector<BaseCandyObject*> untouched = Column(level, 1);
    level.node(1, 0).NodeExplosion(1);
    level.node(3, 0).NodeExplosion(1);
    EventRecorder events(level.bus(), {EventTypes::CheckRotateButtons, EventTypes::StartCountDownToCheckMatch});

    Refill(level);
    const std::vector<BaseCandyObject*> after = Column(level, 0);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]) << "B fell one row";
    EXPECT_EQ(after[2], before[4]) << "C fell two rows";
    for (int row : {3, 4}) {
        ASSERT_NE(after[row], nullptr);
        // The comparison covers the exploded candies too: none of them may turn up again as a new
        // one.
        for (BaseCandyObject* old : before) EXPECT_NE(after[row], old) << "row " << row << " holds a new candy";
    }
    EXPECT_EQ(Column(level, 1), untouched) << "a full column is left alone";
    ASSERT_EQ(events.entries().size(), 2u);
    EXPECT_EQ(events.entries()[0].type, EventTypes::CheckRotateButtons);
    EXPECT_EQ(events.entries()[1].type, EventTypes::StartCountDownToCheckMatch);
    EXPECT_EQ(TwirlTests::BoardInvariants::Check(level.board(), level.pool()), std::vector<std::string>{});

    level.RunFor(0.15);
    // The candy belongs to its new node at once, but its offset from that node still holds the
    // distance to fall. After 0.15 s it has not started to shrink.
    EXPECT_GT(glm::length(after[2]->transform().localPosition()), 1.0f) << "a fall waits 0.2 s";
    // At 0.75 s in total, wait and fall are over and the candies rest on their nodes.
    level.RunFor(0.6);
    for (BaseCandyObject* candy : Column(level, 0)) EXPECT_LT(glm::length(candy->transform().localPosition()), 1e-3f);
}

TEST(BoardRefill, ANodeWhoseCandyFallsAwayEndsItsMatchedPulse) {
    BoardLevel level(Size(4, 1));
    level.StartAndFill();
    // Row 3 is marked as matched, then loses its candy to row 2 because row 1 was emptied. The
    // mark belonged to the old candy, so the one that arrives in row 3 must not inherit it.
    level.node(3, 0).NodeMatchedAction();
    level.node(1, 0).NodeExplosion(1);
    Refill(level);
    EXPECT_FALSE(level.node(3, 0).MatchedNode);
}

TEST(BoardRefill, AWhollyEmptyColumnGetsANewCandyOnEveryNode) {
    BoardLevel level(Size(4, 3));
    level.StartAndFill();
    const std::vector<BaseCandyObject*> before = Column(level, 2);
    for (int row = 0; row < 4; ++row) level.node(row, 2).NodeExplosion(1);
    Refill(level);
    const std::vector<BaseCandyObject*> after = Column(level, 2);
    for (int row = 0; row < 4; ++row) {
        ASSERT_NE(after[row], nullptr);
        // The link must hold both ways: the node knows its candy and the candy knows its node.
        EXPECT_EQ(after[row]->Node(), &level.node(row, 2));
        for (BaseCandyObject* old : before) EXPECT_NE(after[row], old);
    }
}

TEST(BoardRefill, AFullBoardIsLeftAsItIsAndStillAnnouncesTheCheck) {
    BoardLevel level;
    level.StartAndFill();
    std::vector<std::vector<BaseCandyObject*>> before;
    for (int c = 0; c < 4; ++c) before.push_back(Column(level, c));
    EventRecorder events(level.bus(), {EventTypes::CheckRotateButtons, EventTypes::StartCountDownToCheckMatch});
    Refill(level);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Column(level, c), before[c]);
    // Nothing moved, yet both events are still sent, so whatever waits for them after a refill is
    // not left hanging.
    EXPECT_EQ(events.entries().size(), 2u);
}

TEST(BoardRefill, AfterEndFillRequestsAreIgnoredAndNoCheckFollows) {
    BoardLevel level;
    level.StartAndFill();
    level.node(0, 0).NodeExplosion(1);
    // The handler is called directly; it gets no event arguments here.
    level.fill().EndFill(nullptr);
    // Recording starts after EndFill, so an empty list shows that the refill request itself sent
    // nothing.
    EventRecorder events(level.bus(), {EventTypes::CheckRotateButtons, EventTypes::StartCountDownToCheckMatch});
    Refill(level);
    EXPECT_TRUE(level.node(0, 0).EmptyNode);
    EXPECT_TRUE(events.entries().empty());
}

TEST(BoardRefill, TheLevelEndUnregistersTheRefill) {
    BoardLevel level;
    level.StartAndFill();
    // LevelFinish is static and takes no level, so it must reach the level created above. The node
    // is exploded afterwards, and its staying empty shows that the refill no longer listens.
    Zu::Managers::Events::EventRunner::LevelFinish();
    level.node(0, 0).NodeExplosion(1);
    Refill(level);
    EXPECT_TRUE(level.node(0, 0).EmptyNode);
}

// The set holds the exact colours expected, so a colour too many fails just like a missing one.
struct ColourCase {
    int colorCount;
    std::set<CandyObjectType> expected;
};

class ColourDraws : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourDraws, RandomCandiesUseTheFirstColoursInPlay) {
    BoardLevelOptions options;
    options.colorCount = GetParam().colorCount;
    // Without the start creator the candies come from the direct calls below and not from a start
    // fill.
    options.withStartCreator = false;
    BoardLevel level(options);
    level.Start();
    std::set<CandyObjectType> drawn;
    // 400 draws go 25 times round the 16 nodes, column by column: i = 1 is node (1, 0) and i = 4
    // is node (0, 1). If seven colours are drawn evenly, the chance of missing a given one is
    // (6/7)^400, far too small to make the test flaky.
    for (int i = 0; i < 400; ++i) {
        Node& node = level.node(i % 4, (i / 4) % 4);
        node.NodeExplosion(1);
        level.fill().CreateNewStandardCandyAndFillTheNode(node, CandyObjectType::None);
        drawn.insert(node.GetCandyObjectType());
        if (i % 16 == 15) level.RunFor(0.25);  // let the exploded ones go home
    }
    EXPECT_EQ(drawn, GetParam().expected);
}

// A count of 3 gives the first three colours. A count of 9 is more than there are and must give
// the seven colours, with no special kind among them.
INSTANTIATE_TEST_SUITE_P(ColorCount, ColourDraws,
                         ::testing::Values(ColourCase{3, {R, Y, B}},
                                           ColourCase{9,
                                                      {R, Y, B, CandyObjectType::TurquoiseCandy, G,
                                                       CandyObjectType::OrangeCandy, CandyObjectType::PurpleCandy}}));

// Three colours are in play and green is not one of them, so an authored colour passes that limit,
// while a None cell must draw from the three.
TEST(BoardStartCells, AuthoredCellsPlaceTheirKindsWhateverTheColoursInPlay) {
    BoardLevelOptions options = Size(2, 3);
    options.colorCount = 3;
    options.startInfo = BoardStartInfoFiller::SetBoardStartInfo({
        {G, CandyObjectType::None, CandyObjectType::BombCandy},
        {CandyObjectType::RocketCandy, CandyObjectType::BoxOneSpecialTaskCandy, R},
    });
    // A special cell's colour is ignored.
    options.startInfo->BoardCandyTypeDatas[0].CandySpawnDatas[2].StandardCandyInfo = R;
    BoardLevel level(options);
    EventRecorder events(level.bus(), {EventTypes::FormedSpecialCandy});
    level.StartAndFill();

    EXPECT_EQ(level.node(0, 0).GetCandyObjectType(), G) << "a given colour beyond the colours in play";
    EXPECT_TRUE(std::set<CandyObjectType>({R, Y, B}).count(level.node(0, 1).GetCandyObjectType()));
    EXPECT_EQ(level.node(0, 2).GetCandyObjectType(), CandyObjectType::BombCandy);
    EXPECT_EQ(level.node(1, 0).GetCandyObjectType(), CandyObjectType::RocketCandy);
    EXPECT_EQ(level.node(1, 1).GetCandyObjectType(), CandyObjectType::BoxOneSpecialTaskCandy);
    EXPECT_EQ(level.node(1, 2).GetCandyObjectType(), R);
    const auto formed = events.Of(EventTypes::FormedSpecialCandy);
    // The bomb and the rocket are announced, in the row by row order of the fill. The box and the
    // plain colours are not.
    ASSERT_EQ(formed.size(), 2u);
    EXPECT_EQ(formed[0].node, &level.node(0, 2));
    EXPECT_EQ(formed[0].candyType, CandyObjectType::BombCandy);
    EXPECT_EQ(formed[1].candyType, CandyObjectType::RocketCandy);
}

TEST(BoardStartCells, TheFillerWritesOnePoolAndKindPerCell) {
    const auto info = BoardStartInfoFiller::SetBoardStartInfo({{R, CandyObjectType::None, CandyObjectType::PlateSpecialTaskCandy},
                                                               {CandyObjectType::BallonSpecialTaskCandy,
                                                                CandyObjectType::ColorfulCandy, B}});
    ASSERT_EQ(info->BoardCandyTypeDatas.size(), 2u);
    const auto& top = info->BoardCandyTypeDatas[0].CandySpawnDatas;
    const auto& second = info->BoardCandyTypeDatas[1].CandySpawnDatas;
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].PoolID, PoolID::StandardCandy);
    EXPECT_EQ(top[0].StandardCandyInfo, R);
    EXPECT_EQ(top[1].StandardCandyInfo, CandyObjectType::None);
    EXPECT_EQ(top[2].PoolID, PoolID::PlateSpecialTaskCandy);
    EXPECT_EQ(second[0].PoolID, PoolID::BalloonOneSpecialTaskCandy);
    EXPECT_EQ(second[1].PoolID, PoolID::StandardCandy);
    // ColorfulCandy falls back to a standard candy without a colour, the same cell that None
    // produces.
    EXPECT_EQ(second[1].StandardCandyInfo, CandyObjectType::None) << "a kind with no template places a random colour";
}

// Counts, when LevelStart arrives, the nodes still empty.
struct LevelStartProbe {
    // Runs while the event is being sent, so it sees the board exactly as the other listeners of
    // LevelStart do, before the rest of the frame can fill another node.
    void Handle(Zu::Managers::Events::EventArgs*) {
        ++calls;
        emptyAtStart = 0;
        for (const auto& row : board->BoardNodes)
            for (const Node* node : row) emptyAtStart += node->EmptyNode ? 1 : 0;
    }
    // Must stay the first data member: the test sets it through aggregate initialisation with a
    // single value.
    Board* board = nullptr;
    int calls = 0;
    // Starts at -1 so that an event that never came can't be taken for a full board, which gives
    // 0.
    int emptyAtStart = -1;
};

// Steps the level one frame at a time and checks after each that the fill has no gaps and does not
// shrink. The sizes include a non-square board, which would show rows and columns mixed up, and a
// single row.
TEST(BoardStartFill, FillsRowByRowAndStartsTheLevelOnceRightAfterTheLastCandy) {
    for (auto [lines, columns] : {std::pair{4, 4}, std::pair{5, 6}, std::pair{1, 3}}) {
        BoardLevel level(Size(lines, columns));
        LevelStartProbe probe{&level.board()};
        level.bus().Register(EventTypes::LevelStart, {&probe, &LevelStartProbe::Handle}, false);
        EventRecorder events(level.bus(), {EventTypes::LevelStart});
        level.Start();
        int filledBefore = 0;
        while (probe.calls == 0) {
            level.Step();
            // The filled nodes are always a prefix in row-major order.
            int filled = 0;
            // Once an empty node is seen in row-major order, a filled one after it means the fill
            // jumped ahead.
            bool gap = false;
            for (int i = 0; i < lines; ++i) {
                for (int j = 0; j < columns; ++j) {
                    if (level.node(i, j).EmptyNode) {
                        gap = true;
                        continue;
                    }
                    EXPECT_FALSE(gap) << "node (" << i << ", " << j << ") filled after an empty one";
                    ++filled;
                }
            }
            EXPECT_GE(filled, filledBefore);
            filledBefore = filled;
            // A full board is allowed only in the frame that also sent LevelStart, so the start
            // can't lag behind the last candy by a frame.
            if (probe.calls == 0) {
                EXPECT_LT(filled, lines * columns) << "full board without LevelStart";
            }
            // Ends the loop if the level never starts.
            ASSERT_LT(level.harness().world().clock().frameCount, 100u);
        }
        EXPECT_EQ(probe.emptyAtStart, 0);
        // Two more seconds give a second LevelStart the chance to appear.
        level.RunFor(2.0);
        EXPECT_EQ(probe.calls, 1);
        EXPECT_EQ(events.Of(EventTypes::LevelStart)[0].intValue, 0) << "carries the stored level";
        // Candies created minus those waiting in the pool are the ones in use: 30 for the 5 x 6
        // board. A candy spawned twice for a node would raise the number.
        EXPECT_EQ(level.pool().CreatedCount(PoolID::StandardCandy) -
                      static_cast<int>(level.pool().QueuedCount(PoolID::StandardCandy)),
                  lines * columns)
            << "exactly one candy per node";
        // The probe is a local that is destroyed before the level, so the bus must let go of it
        // first.
        level.bus().Unregister(EventTypes::LevelStart, {&probe, &LevelStartProbe::Handle});
    }
}

// One frame is too short to fill 36 nodes. Node (5, 5) is the last in fill order, so if it is
// still empty after a second, the fill really stopped.
TEST(BoardStartFill, DisablingTheCreatorStopsTheFill) {
    BoardLevel level(Size(6, 6));
    EventRecorder events(level.bus(), {EventTypes::LevelStart});
    level.Start();
    level.Step();
    level.creator()->SetEnabled(false);
    level.RunFor(1.0);
    EXPECT_EQ(events.Count(EventTypes::LevelStart), 0);
    EXPECT_TRUE(level.node(5, 5).EmptyNode);
}

TEST(BoardSpecialSkill, ReplacesABoxByTheSpecialCandyAndCountsTheBox) {
    BoardLevelOptions options = Size(2, 2);
    options.startInfo = BoardStartInfoFiller::SetBoardStartInfo({{R, Y}, {CandyObjectType::BoxOneSpecialTaskCandy, B}});
    BoardLevel level(options);
    level.StartAndFill();
    EventRecorder events(level.bus(), {EventTypes::ExplosionNode, EventTypes::FormedSpecialCandy});
    level.fill().SpecialSkill(level.node(1, 0), PoolID::RocketCandy);
    EXPECT_EQ(level.node(1, 0).GetCandyObjectType(), CandyObjectType::RocketCandy);
    ASSERT_EQ(events.entries().size(), 2u);
    // The box is reported first, as a special task and with its own kind, though the node already
    // holds the rocket when the test reads it. Goals that count boxes depend on this event.
    EXPECT_EQ(events.entries()[0].candyType, CandyObjectType::BoxOneSpecialTaskCandy);
    EXPECT_TRUE(events.entries()[0].specialTask);
    EXPECT_EQ(events.entries()[1].type, EventTypes::FormedSpecialCandy);
}

TEST(BoardRandomConversion, TurnsOneCandyThatIsNeitherBombNorRocket) {
    BoardLevel level;
    level.StartAndFill();
    auto specials = [&level] {
        int count = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const CandyObjectType kind = level.node(i, j).GetCandyObjectType();
                // The comparison adds 1 or 0.
                count += kind == CandyObjectType::BombCandy || kind == CandyObjectType::RocketCandy;
            }
        return count;
    };
    // Each call must add exactly one special candy. A random pick that landed on an existing bomb
    // or rocket would leave the count behind n, most likely near the end, when few plain candies
    // remain; the 16th call has a single node left to choose.
    for (int n = 1; n <= 16; ++n) {
        level.fill().RandomStandardCandyConvertToSpecialCandy();
        EXPECT_EQ(specials(), n) << "never a node that already held one";
    }
}

TEST(BoardRandomConversion, ABoardOfOnlyBombsAndRocketsIsLeftAlone) {
    BoardLevelOptions options = Size(2, 2);
    const auto bomb = CandyObjectType::BombCandy;
    const auto rocket = CandyObjectType::RocketCandy;
    options.startInfo = BoardStartInfoFiller::SetBoardStartInfo({{bomb, rocket}, {rocket, bomb}});
    BoardLevel level(options);
    level.StartAndFill();
    std::vector<BaseCandyObject*> before;
    for (int i = 0; i < 4; ++i) before.push_back(level.node(i / 2, i % 2).GetCandyObject());
    EventRecorder events(level.bus(), {EventTypes::ExplosionNode, EventTypes::FormedSpecialCandy});
    // No node qualifies here, so the call has to return without changing a candy or sending an
    // event.
    level.fill().RandomStandardCandyConvertToSpecialCandy();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(level.node(i / 2, i % 2).GetCandyObject(), before[i]);
    EXPECT_TRUE(events.entries().empty());
}

TEST(BoardFillTestAid, NodeExplosionTestHitsTheNodeOnce) {
    BoardLevel level;
    level.StartAndFill();
    // The arguments are row and then column, in the same order as node().
    level.fill().NodeExplosionTest(2, 3);
    EXPECT_TRUE(level.node(2, 3).EmptyNode);
}

}  // namespace

// Holes: a starting board's NoNode cells have no node in play.
namespace {

// H marks a cell with no node in play, N an ordinary cell that gets a random colour; the letters
// let the tables below read like a board.
constexpr auto H = CandyObjectType::NoNode;
constexpr auto N = CandyObjectType::None;

// Takes the size from the table, with the columns from its first row, so the table must have at
// least one row and its rows must be equally long.
BoardLevelOptions WithBoard(const Kinds& kinds) {
    BoardLevelOptions options = Size(static_cast<int>(kinds.size()), static_cast<int>(kinds.front().size()));
    options.startInfo = BoardStartInfoFiller::SetBoardStartInfo(kinds);
    return options;
}

TEST(BoardHoles, AHoleIsLaidOutInactiveAndNoButtonStandsOnIt) {
    BoardLevel level(WithBoard({{N, N, N, N}, {N, H, N, N}, {N, N, N, N}, {N, N, N, N}}));
    level.StartAndFill();
    const Node& hole = level.node(1, 1);
    EXPECT_TRUE(hole.Hole);
    EXPECT_FALSE(hole.gameObject().activeSelf()) << "not drawn, not hit";
    EXPECT_TRUE(hole.EmptyNode) << "the start fill passes it by";
    // Of the five places (0,0) (0,2) (1,1) (2,0) (2,2), two take the hole.
    std::vector<std::pair<int, int>> places;
    for (const RotateButton* button : level.board().RotateButtons) {
        for (const Node* node : button->Nodes) EXPECT_FALSE(node->Hole);
        // A button is named by its first node, the corner with the lowest indices. The place (0,0)
        // is lost because its group of four reaches the hole at (1,1), and the place (1,1) because
        // it begins there.
        places.emplace_back(button->Nodes.front()->XIndex, button->Nodes.front()->YIndex);
    }
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}, {2, 2}}));
    EXPECT_EQ(TwirlTests::BoardInvariants::Check(level.board(), level.pool()), std::vector<std::string>{});
}

// Row 0 is exploded and row 1 is the hole, so the rows in play are 0, 2, 3 and 4. Yellow moves
// from 2 to 0, blue from 3 to 2, green from 4 to 3, and row 4 gets a new candy.
TEST(BoardHoles, CandiesFallPastAHoleAndTheRefillLeavesItEmpty) {
    BoardLevel level(WithBoard({{R, N}, {H, N}, {Y, N}, {B, N}, {G, N}}));
    level.StartAndFill();
    level.RunFor(1.0);
    const std::vector<BaseCandyObject*> before = Column(level, 0);
    ASSERT_EQ(before[1], nullptr);
    level.node(0, 0).NodeExplosion(1);
    Refill(level);
    const std::vector<BaseCandyObject*> after = Column(level, 0);
    EXPECT_EQ(after[0], before[2]) << "the yellow fell past the hole";
    EXPECT_EQ(after[1], nullptr) << "the hole stays empty";
    EXPECT_EQ(after[2], before[3]);
    EXPECT_EQ(after[3], before[4]);
    ASSERT_NE(after[4], nullptr) << "a new candy at the top";
    for (BaseCandyObject* old : before) EXPECT_NE(after[4], old);
    level.RunFor(1.0);
    EXPECT_EQ(TwirlTests::BoardInvariants::Check(level.board(), level.pool()), std::vector<std::string>{});
}

// Three of the four cells are holes, so the red at (1, 1) is the one candy that can be converted
// and the random choice has a fixed result.
TEST(BoardHoles, NeitherASkillNorTheWinsConversionPutsACandyIntoAHole) {
    BoardLevel level(WithBoard({{H, H}, {H, R}}));
    level.StartAndFill();
    // A skill aimed at a hole must do nothing, even though the node object exists.
    level.fill().SpecialSkill(level.node(0, 0), PoolID::BombCandy);
    EXPECT_EQ(level.node(0, 0).GetCandyObject(), nullptr);
    level.fill().RandomStandardCandyConvertToSpecialCandy();
    const CandyObjectType converted = level.node(1, 1).GetCandyObjectType();
    EXPECT_TRUE(converted == CandyObjectType::BombCandy || converted == CandyObjectType::RocketCandy);
    // Cells 0 to 2 are (0,0), (0,1) and (1,0), the three holes.
    for (int cell = 0; cell < 3; ++cell) EXPECT_EQ(level.node(cell / 2, cell % 2).GetCandyObject(), nullptr);
    EXPECT_EQ(TwirlTests::BoardInvariants::Check(level.board(), level.pool()), std::vector<std::string>{});
}

}  // namespace
