#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameSession.h"
#include "bench/support/MainMenuRoute.h"
#include "bench/support/VariedPlayer.h"
#include "board/Board.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr int kBoardSide = 8;
constexpr int kEndless = 1000000;
constexpr int kCoins = 1000000;
constexpr double kWarmUpSeconds = 60.0;
constexpr int kPlayFrames = 5 * 60 * 60;  // five minutes

// The first 8x8 level made endless, a player turning for matches and
// spending bomb and rocket skills every few turns: once the first minute
// has sized the pools and buffers, the frames of play allocate nothing.
TEST(PlayAllocationTest, FiveMinutesOfChainsAndSkillsOnAnEightByEightBoardAllocateNothing) {
    GameSession::Options options;
    options.boardSide = kBoardSide;
    options.endlessCount = kEndless;
    options.coins = kCoins;
    GameSession session(options);
    ASSERT_TRUE(MainMenuRoute::PlayStoredLevel(session));
    const Board* board = session.CurrentBoard();
    ASSERT_TRUE(board && board->LineMaxCount == kBoardSide && board->ColumnMaxCount == kBoardSide);

    VariedPlayer player(session, options.seed);
    const double warmUpEnd = session.world().clock().unscaledTime + kWarmUpSeconds;
    while (session.world().clock().unscaledTime < warmUpEnd) {
        player.Play();
        session.Step();
    }

    const auto raised = [&session] {
        return std::array<std::uint64_t, 4>{session.Raised(EventTypes::PlayerMove),
                                            session.Raised(EventTypes::ExplosionNode),
                                            session.Raised(EventTypes::SpecialCandyExplosion),
                                            session.Raised(EventTypes::SpecialCandySkillUsed)};
    };
    const auto before = raised();
    std::uint64_t allocations = 0;
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        player.Play();
        const std::uint64_t count = AllocationCounter::Count();
        AllocationCounter::Watch(true);
        session.Step();
        AllocationCounter::Watch(false);
        allocations += AllocationCounter::Count() - count;
    }
    const auto after = raised();
    EXPECT_GT(after[0] - before[0], 100u) << "turns";
    EXPECT_GT(after[1] - before[1], 1000u) << "explosions";
    EXPECT_GT(after[2] - before[2], 10u) << "bombs and rockets set off";
    EXPECT_GT(after[3] - before[3], 10u) << "skills spent";
    EXPECT_EQ(allocations, 0u) << "bench/README.md shows how to find who allocates";
}

}  // namespace
