/*
 * Follows a won level from the win event to LevelSuccess. The controller waits until the board has
 * been still for a second, turns the remaining moves into special candies while the counter runs
 * down, ends the conversion with MatchCheckEndManuel, lets the candies explode while coins are
 * paid, and then reports success. WinRig supplies the board, the move rule, the bomb and rocket
 * skills and the controller, and records the events with their times. A test sets the reward data,
 * calls Start, then Win, and steps frames until the part it checks is over.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authoring/BoardLayers.h"
#include "authoring/WinRewardBuilder.h"
#include "board/Board.h"
#include "board/DataManager.h"
#include "board/LevelData.h"
#include "board/Node.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiParticleEmitter.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventManager.h"
#include "rules/LevelWinLoseListener.h"
#include "rules/WinRewardedController.h"
#include "skills/BoardSpecialCandyMoveController.h"
#include "skills/BombSkill.h"
#include "skills/RocketSkill.h"
#include "tests/support/BoardPlayRig.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/FrameTime.h"
#include "tests/support/TestBoards.h"

namespace TwirlTests {
namespace {

using Zu::Managers::Events::CurrencyArgs;
using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;

// Coins earned through the bus: one entry per payment, its amount.
class CoinProbe {
public:
    explicit CoinProbe(Zu::Managers::Events::EventManager& bus) {
        bus.Register(EventTypes::CurrencyEarned, {this, &CoinProbe::Earned}, false);
    }
    std::vector<int> payments;

private:
    // Each payment must be in currency 0 and not marked as incremental; the checks run here so
    // that every test that earns coins makes them too.
    void Earned(EventArgs* args) {
        const auto& coins = dynamic_cast<CurrencyArgs&>(*args);
        EXPECT_EQ(coins.currencyId, 0);
        EXPECT_FALSE(coins.addIncrementally);
        payments.push_back(coins.changeAmount);
    }
};

// A still 4 x 4 board in play, with its moves rule and special candy
// skills, and the win reward controller on a canvas, initialised once as
// the menu manager would; the first level load has been announced.
class WinRig {
public:
    // The emitters argument gives the number of coin emitters first and the coins of each second.
    explicit WinRig(int moves, WinRewardEmitters emitters = {2, 1})
        : rig(kStillBoard),
          recorder(rig.level().bus(), {EventTypes::SetMoveInfo, EventTypes::MatchCheckEndManuel,
                                       EventTypes::LevelSuccess, EventTypes::WinGameInfoPanelOpen,
                                       EventTypes::CheckAndFillBoard, EventTypes::SpecialCandyExplosion}),
          coins(rig.level().bus()) {
        // The move limit has to be in the level data before Start, when the rule reads it.
        rig.level().levelData().MoveCount = moves;
        AddLevelComponents();
        Engine::World& world = rig.level().harness().world();
        world.BeginConstruction();
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        controller = &WinRewardBuilder::Build(*canvas, nullptr, emitters);
        world.EndConstruction();
        // The controller is initialised before the first LevelLoaded is raised, so it is ready for
        // that event.
        controller->Initialize();
        rig.Raise(EventTypes::LevelLoaded);
    }

    WinGameRewardData& reward() { return *rig.level().data().WinGameRewardData; }
    void Start() {
        rig.StartLevel();
        // Drops what the level start raised, above all its own SetMoveInfo, so the counter values
        // read later come from the conversion.
        recorder.Clear();
    }
    double Win() {
        const double at = rig.Now();
        rig.Raise(EventTypes::WinGameAndRewardedStart);
        return at;
    }
    std::vector<int> MovesShown() const {
        std::vector<int> moves;
        for (const EventRecorder::Entry& e : recorder.Of(EventTypes::SetMoveInfo)) moves.push_back(e.intValue);
        return moves;
    }
    // Needs at least one recorded event of the type, because front() on an empty list is
    // undefined.
    double First(EventTypes type) const { return recorder.Of(type).front().time; }
    // Rows() gives one letter per node, and X and K are the ones counted as special candies.
    int SpecialCandies() {
        int count = 0;
        for (const std::string& row : rig.Rows())
            for (char c : row) count += (c == 'X' || c == 'K') ? 1 : 0;
        return count;
    }

    // Comes first because the recorder and the coin probe are built on its bus.
    BoardPlayRig rig;
    EventRecorder recorder;
    CoinProbe coins;
    WinRewardedController* controller = nullptr;

private:
    void AddLevelComponents() {
        // The skills are shared: the rig keeps one reference and the move controller is given
        // another.
        bomb = std::make_shared<BombSkill>();
        bomb->NodeLayerMask = Engine::LayerMask::Of({BoardLayers::Node});
        bomb->DefaultRadius = 1.0f;
        bomb->FxPoolID = PoolID::BombExplosion;
        rocket = std::make_shared<RocketSkill>();
        Engine::World& world = rig.level().harness().world();
        world.BeginConstruction();
        Engine::Transform* root = &rig.level().levelRoot().transform();
        Engine::GameObject::Create("LevelWinLoseListener", root)->AddComponent<LevelWinLoseListener>();
        auto* skills = Engine::GameObject::Create("BoardSpecialCandyMoveController", root)
                           ->AddComponent<BoardSpecialCandyMoveController>();
        skills->SetBombSkill(bomb);
        skills->SetRocketSkill(rocket);
        world.EndConstruction();
    }

    std::shared_ptr<BombSkill> bomb;
    std::shared_ptr<RocketSkill> rocket;
};

struct ConversionCase {
    int moves;
    int movesPerCandy;  // 0: the data's default
    std::vector<int> shown;
};

class WinConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(WinConversionTest, MovesLeftTurnIntoSpecialCandiesAndTheCounterRunsDownToZero) {
    const ConversionCase& c = GetParam();
    WinRig win(c.moves);
    // Set before Start; a 0 in the case leaves the value that came with the data.
    if (c.movesPerCandy > 0) win.reward().MoveConvertSpecialCount = c.movesPerCandy;
    win.Start();
    win.Win();
    // Covers the 1.5 s delay, one still second and 0.15 s per conversion, plus a small margin.
    // Three conversions give 3.05 s, which ends the run while the new candies are still on the
    // board to be counted.
    win.rig.RunUntil(win.rig.Now(), 1.5 + 1.0 + 0.15 * static_cast<double>(c.shown.size()) + 0.1);
    EXPECT_EQ(win.MovesShown(), c.shown);
    EXPECT_EQ(win.recorder.Count(EventTypes::MatchCheckEndManuel), 1);
    EXPECT_EQ(win.SpecialCandies(), static_cast<int>(c.shown.size()));
}

// Five moves at two per candy show 3, 1 and 0: the last candy gets only one move, and the counter
// stops at 0. With 40 moves at one each, the eighth conversion is the last allowed and shows 0
// where 32 would come next.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinConversionTest,
    ::testing::Values(ConversionCase{5, 2, {3, 1, 0}}, ConversionCase{12, 0, {7, 2, 0}},
                      // 16 nodes: at most 8 conversions, the counter still ends at 0.
                      ConversionCase{40, 1, {39, 38, 37, 36, 35, 34, 33, 0}}));

TEST(WinRewardedControllerTest, TheWinShowsTheInfoPanelAndWaitsForAStillBoard) {
    WinRig win(12);
    win.Start();
    const double start = win.Win();
    // No frame has been stepped since the win, so the panel must open within the event itself.
    ASSERT_EQ(win.recorder.Count(EventTypes::WinGameInfoPanelOpen), 1);
    EXPECT_TRUE(win.controller->ConfettiBurst->IsAlive());
    win.rig.RunUntil(start, 3.0);
    // 1.5 s, a still second, then one interval.
    EXPECT_NEAR(win.First(EventTypes::SetMoveInfo) - start, 1.5 + 1.0 + 0.15, 3 * kFrame);
}

TEST(WinRewardedControllerTest, RefillsDuringTheSettleWaitPushTheConversionsBack) {
    WinRig win(12);
    win.Start();
    const double start = win.Win();
    win.rig.RunUntil(start, 2.0);
    // This refill lands in the still second that began at 1.5, and the one at 2.8 lands in the
    // second this one starts. Conversions that would have begun at about 2.65 are thus due about
    // 1.15 s after the last refill.
    win.rig.Raise(EventTypes::CheckAndFillBoard);
    win.rig.RunUntil(start, 2.8);
    win.rig.Raise(EventTypes::CheckAndFillBoard);
    const double lastRefill = win.rig.Now();
    win.rig.RunUntil(start, 5.0);

    ASSERT_FALSE(win.recorder.Of(EventTypes::SetMoveInfo).empty());
    // The board may add refills of its own, so the wait is measured from the last one recorded
    // before the first conversion, whoever raised it.
    double lastBefore = 0.0;
    for (const EventRecorder::Entry& e : win.recorder.Of(EventTypes::CheckAndFillBoard))
        if (e.time < win.First(EventTypes::SetMoveInfo)) lastBefore = e.time;
    // Makes sure the refill raised at 2.8 was really waited for, and that the conversions did not
    // start ahead of it.
    EXPECT_GE(lastBefore, lastRefill - 1e-9);
    EXPECT_NEAR(win.First(EventTypes::SetMoveInfo) - lastBefore, 1.0 + 0.15, 3 * kFrame);
}

TEST(WinRewardedControllerTest, EverySpecialCandyExplodesAndSuccessFollowsTheLastBy1_5s) {
    WinRig win(5);
    // Five moves at two per candy make three special candies, the number the explosion count and
    // the timing below rest on.
    win.reward().MoveConvertSpecialCount = 2;
    win.Start();
    const double start = win.Win();
    win.rig.RunUntil(start, 10.0);

    // These two asserts come first because First needs both events to be present.
    ASSERT_EQ(win.recorder.Count(EventTypes::LevelSuccess), 1);
    ASSERT_EQ(win.recorder.Count(EventTypes::MatchCheckEndManuel), 1);
    EXPECT_GE(win.recorder.Count(EventTypes::SpecialCandyExplosion), 3);
    EXPECT_EQ(win.SpecialCandies(), 0);
    // 0.75 s, three ticks of 0.05 s, then 1.5 s.
    EXPECT_NEAR(win.First(EventTypes::LevelSuccess) - win.First(EventTypes::MatchCheckEndManuel),
                0.75 + 3 * 0.05 + 1.5, 4 * kFrame);
}

TEST(WinRewardedControllerTest, WithoutSpecialCandiesSuccessComesAtOnce) {
    WinRig win(5);
    win.Start();
    // Calls the step after the conversion directly on a board without special candies. No frame
    // runs afterwards, so both events have to be raised, in this order, inside the call.
    win.controller->CompletedRemainingMovesConvertToSpecialCandy();
    const std::vector<EventRecorder::Entry>& entries = win.recorder.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, EventTypes::MatchCheckEndManuel);
    EXPECT_EQ(entries[1].type, EventTypes::LevelSuccess);
}

TEST(WinRewardedControllerTest, WithNoMovesLeftNothingIsConvertedAndNoSuccessComes) {
    WinRig win(1);
    win.Start();
    win.rig.Raise(EventTypes::PlayerMove);  // the last move: the level is lost
    // Removes the counter update of the losing move, so that an empty MovesShown really means no
    // conversion.
    win.recorder.Clear();
    const double start = win.Win();
    // Eight seconds go well beyond the time a normal conversion takes to begin, so its absence is
    // not just a matter of waiting too briefly.
    win.rig.RunUntil(start, 8.0);
    EXPECT_TRUE(win.MovesShown().empty());
    EXPECT_EQ(win.recorder.Count(EventTypes::MatchCheckEndManuel), 0);
    EXPECT_EQ(win.recorder.Count(EventTypes::LevelSuccess), 0);
    EXPECT_EQ(win.rig.Rows(), kStillBoard);
}

// One test case: the emitters on the canvas, the coins each one gives, the moves left, and the
// number of payments expected.
struct CoinCase {
    int emitters;
    int coinsPerEmitter;
    int moves;  // one candy per two moves
    int payments;
};

class WinCoinTest : public ::testing::TestWithParam<CoinCase> {};

TEST_P(WinCoinTest, EachCompletedCoinPaysOnceAndOnlyWhileEmittersLast) {
    const CoinCase& c = GetParam();
    WinRig win(c.moves, {c.emitters, c.coinsPerEmitter});
    win.reward().MoveConvertSpecialCount = 2;
    win.Start();
    const double start = win.Win();
    win.rig.RunUntil(start, 12.0);

    // Integer division rounded up: 5 moves give (5 + 1) / 2 = 3 candies.
    const int candies = (c.moves + 1) / 2;
    // Each candy uses up one emitter while there are some left: three candies with two emitters
    // stop at 2, and with eight emitters they use 3.
    EXPECT_EQ(win.controller->CoinParticleCounter(), std::min(candies, c.emitters));
    // Every payment is 10 coins. Two emitters with one coin each pay twice, and three emitters
    // with three coins each pay nine times.
    EXPECT_EQ(win.coins.payments, std::vector<int>(static_cast<std::size_t>(c.payments), 10));
    for (Engine::UI::UiParticleEmitter* emitter : win.controller->CoinParticles) EXPECT_FALSE(emitter->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Emitters, WinCoinTest,
                         ::testing::Values(CoinCase{2, 1, 5, 2},   // three candies, two emitters
                                           CoinCase{8, 3, 5, 9}));  // three emitters used, three coins each

TEST(WinRewardedControllerTest, ALevelLoadParksTheCoinEmitters) {
    WinRig win(5, {2, 1});
    win.reward().MoveConvertSpecialCount = 2;
    win.Start();
    const double start = win.Win();
    win.rig.RunUntil(start, 5.0);
    // Both emitters must have been used by now, or the reset to 0 below would prove nothing.
    ASSERT_EQ(win.controller->CoinParticleCounter(), 2);

    win.rig.Raise(EventTypes::LevelLoaded);
    EXPECT_EQ(win.controller->CoinParticleCounter(), 0);
    // Parked means the emitter's object is inactive, which goes further than having no live
    // particles.
    for (Engine::UI::UiParticleEmitter* emitter : win.controller->CoinParticles)
        EXPECT_FALSE(emitter->gameObject().activeSelf());
}

}  // namespace
}  // namespace TwirlTests
