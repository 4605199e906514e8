#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameSession.h"
#include "bench/support/MainMenuRoute.h"
#include "bench/support/PlayWindow.h"
#include "bench/support/VariedPlayer.h"
#include "board/BaseCandyObject.h"
#include "board/Board.h"
#include "board/BoardFlowChecker.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "engine/core/Transform.h"
#include "framework/core/MainManager.h"
#include "framework/pool/PoolingManager.h"
#include "tests/support/BoardInvariants.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr int kBoardSide = 8;
constexpr int kEndless = 1000000;
constexpr int kCoins = 1000000;
constexpr int kMinuteFrames = 60 * 60;
constexpr int kPlayFrames = 6 * kMinuteFrames;
// The loading panel stays a second after the load began; the level may
// start before that.
constexpr int kChangeEndFrames = 2 * 60;
constexpr double kSettleSeconds = 5.0;

// The first 8x8 level made endless, with a player turning for matches and
// buying and spending bomb and rocket skills every few turns.
class PlayAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::Options options;
        options.boardSide = kBoardSide;
        options.endlessCount = kEndless;
        options.coins = kCoins;
        session = std::make_unique<GameSession>(options);
        ASSERT_TRUE(MainMenuRoute::PlayStoredLevel(*session));
        const Board* board = session->CurrentBoard();
        ASSERT_TRUE(board && board->LineMaxCount == kBoardSide && board->ColumnMaxCount == kBoardSide);
        player = std::make_unique<VariedPlayer>(*session, options.seed);
    }


    // Plays the frames; the allocations made inside them.
    std::uint64_t Play(int frames) {
        std::uint64_t allocations = 0;
        for (int frame = 0; frame < frames; ++frame) {
            player->Play();
            const std::uint64_t before = AllocationCounter::Count();
            AllocationCounter::Watch(true);
            session->Step();
            AllocationCounter::Watch(false);
            allocations += AllocationCounter::Count() - before;
        }
        return allocations;
    }

    std::array<std::uint64_t, 4> Raised() const {
        return {session->Raised(EventTypes::PlayerMove), session->Raised(EventTypes::ExplosionNode),
                session->Raised(EventTypes::SpecialCandyExplosion), session->Raised(EventTypes::SpecialCandySkillUsed)};
    }

    std::unique_ptr<GameSession> session;
    std::unique_ptr<VariedPlayer> player;
};

// The pools and buffers have the level's room from its load: the frames of
// play allocate nothing from the first on.
TEST_F(PlayAllocationTest, SixMinutesOfChainsAndSkillsAllocateNothingFromTheFirstFrameOfPlay) {
    // The level has started; its loader scene goes with the loading panel.
    // Those frames are the change's, not play's.
    ASSERT_TRUE(PlayWindow::FinishChange(*session, kChangeEndFrames));
    const auto before = Raised();
    const std::uint64_t allocations = Play(kPlayFrames);
    const auto after = Raised();
    EXPECT_GT(after[0] - before[0], 100u) << "turns";
    EXPECT_GT(after[1] - before[1], 1000u) << "explosions";
    EXPECT_GT(after[2] - before[2], 10u) << "bombs and rockets set off";
    EXPECT_GT(after[3] - before[3], 10u) << "skills spent";
    EXPECT_EQ(allocations, 0u) << "bench/README.md shows how to find who allocates";
}

// The pools hand the same objects out again and again; on a board at rest
// after minutes of play every candy stands as a new one would: whole, at
// its node's centre at full size, with nothing moving it.
TEST_F(PlayAllocationTest, CandiesUsedManyTimesOverStandAsNewOnesWould) {
    const Zu::Managers::PoolingManager& pool = *Zu::Managers::MainManager::Instance()->PoolingManager();
    const int made = pool.CreatedCount(PoolID::StandardCandy);
    const auto before = Raised();
    Play(kMinuteFrames);
    ASSERT_GT(Raised()[1] - before[1], 5u * static_cast<std::uint64_t>(made)) << "each candy was used several times";
    ASSERT_EQ(pool.CreatedCount(PoolID::StandardCandy), made) << "the pool never grew";

    session->RunFor(kSettleSeconds);  // the player stops; the last chain ends
    const Board& board = *session->CurrentBoard();
    ASSERT_TRUE(GameClassesReferences::Instance()->BoardFlowChecker->Idle());
    EXPECT_EQ(TwirlTests::BoardInvariants::Check(board, pool), std::vector<std::string>{});
    for (const auto& row : board.BoardNodes) {
        for (const Node* node : row) {
            const BaseCandyObject* candy = node->GetCandyObject();
            ASSERT_NE(candy, nullptr);
            const std::string where = std::to_string(node->XIndex) + "," + std::to_string(node->YIndex);
            EXPECT_FALSE(candy->Closing()) << where;
            if (!candy->SpecialTaskCandy) {
                EXPECT_EQ(candy->CurrentHealth, candy->DefaultHealth) << where;
            }
            EXPECT_EQ(candy->transform().localScale(), glm::vec3(1.0f)) << where;
            EXPECT_LT(glm::length(candy->transform().localPosition()), 1e-4f) << where;
            for (const Engine::Tween* tween : {&candy->JumpTween, &candy->ScaleTween, &candy->PunchTween})
                EXPECT_FALSE(tween->IsActive()) << where;
        }
    }
}

}  // namespace
