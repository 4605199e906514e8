#include <cstdint>

#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameSession.h"
#include "bench/support/MainMenuRoute.h"
#include "bench/support/PlayWindow.h"
#include "tests/support/AssetsCopy.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr int kStuckChangeEndFrames = 2 * 60;
// The check waits two seconds on a still board; the fail panel follows.
constexpr int kStuckEndFrames = 10 * 60;

// A board whose one turn shuts every button ends its level as lost, with its
// message over the board and the fail panel, and allocates nothing doing so.
TEST(StuckEndAllocationTest, ABoardThatShutsEveryButtonEndsItsLevelWithoutAllocating) {
    TwirlTests::AssetsCopy assets;
    assets.WriteLevel("Level1", TwirlTests::kBoxesFallShutLevel);
    GameSession::Options options;
    options.assets = assets.Path();
    GameSession session(options);
    ASSERT_TRUE(MainMenuRoute::PlayStoredLevel(session));
    ASSERT_TRUE(PlayWindow::FinishChange(session, kStuckChangeEndFrames));

    std::uint64_t allocations = 0;
    const auto step = [&] {
        const std::uint64_t before = AllocationCounter::Count();
        AllocationCounter::Watch(true);
        session.Step();
        AllocationCounter::Watch(false);
        allocations += AllocationCounter::Count() - before;
    };
    // The goal card covers the board first.
    for (int frame = 0; frame < kStuckEndFrames && session.Raised(EventTypes::GameFirstGoalPanelClose) == 0; ++frame)
        step();
    ASSERT_TRUE(session.TapRotateButton(0));
    for (int frame = 0; frame < kStuckEndFrames; ++frame) step();
    EXPECT_EQ(session.Raised(EventTypes::PlayerMove), 1u);
    EXPECT_EQ(session.Raised(EventTypes::LevelFail), 1u) << "the stuck board ends the level";
    EXPECT_EQ(session.Raised(EventTypes::InfoTextOpen), 1u) << "its message";
    EXPECT_EQ(session.Raised(EventTypes::LoadSceneStart), 1u) << "still on the level, behind the fail panel";
    EXPECT_EQ(allocations, 0u) << "bench/README.md shows how to find who allocates";
}

}  // namespace
