#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/GameSession.h"
#include "bench/support/MainMenuRoute.h"
#include "bench/support/PlayWindow.h"
#include "bench/support/VariedPlayer.h"
#include "engine/store/PlayerStore.h"
#include "tests/support/TempDir.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr std::uint64_t kSessionSeed = 7;
constexpr int kSessionCoins = 1000000;
constexpr int kSessionMaxFrames = 60 * 60 * 6;  // a stretch that has not seen its ends by then fails
// Enough wins for the end of a pass through the levels.
constexpr std::uint64_t kSessionWins = 8;
constexpr std::uint64_t kSessionSkills = 4;

// What a stretch of the session went through.
struct Stretch {
    std::uint64_t playFrames = 0;
    std::uint64_t allocations = 0;  // in its frames of play
    std::uint64_t wins = 0;
    std::uint64_t losses = 0;
    std::uint64_t skills = 0;
    std::uint64_t fountains = 0;
};

// A fresh player's session through the levels on the game's SQLite store:
// greedy turns, random ones on every third level (levels lost and
// restarted), skills bought and spent every few turns, the wins with their
// saves and coin fountains, the fail panels. Frames of play are told from
// scene changes (loads, unloads, the menus between levels) by PlayWindow;
// only the former must not allocate.
class SessionAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::Options options;
        options.seed = kSessionSeed;
        options.coins = kSessionCoins;
        options.storeFile = dir.Path() / "store.sqlite3";
        session = std::make_unique<GameSession>(options);
        ASSERT_TRUE(MainMenuRoute::PlayStoredLevel(*session));
        player = std::make_unique<VariedPlayer>(*session, kSessionSeed);
        window = std::make_unique<PlayWindow>(*session);
    }

    // Plays until the stretch has had at least `wins` wins, `losses` losses
    // and `skills` skills used, and then up to the next level's start, so
    // the last level's end (its panel, the way to the next) is in it; or
    // until kSessionMaxFrames went by. Its frames of play are watched: a
    // debugger stops at AllocationCounter::Noticed in them.
    Stretch PlayUntil(std::uint64_t wins, std::uint64_t losses, std::uint64_t skills) {
        const Stretch start = Counts();
        Stretch seen;
        std::uint64_t startsWhenDone = 0;
        for (int frame = 0; frame < kSessionMaxFrames; ++frame) {
            seen = Since(start);
            const std::uint64_t starts = session->Raised(EventTypes::LevelStart);
            if (startsWhenDone == 0 && seen.wins >= wins && seen.losses >= losses && seen.skills >= skills)
                startsWhenDone = starts;
            if (startsWhenDone != 0 && starts > startsWhenDone) break;
            player->Play();
            const std::uint64_t before = AllocationCounter::Count();
            AllocationCounter::Watch(window->InPlay());
            session->Step();
            AllocationCounter::Watch(false);
            const std::uint64_t made = AllocationCounter::Count() - before;
            if (window->Stepped()) {
                allocationsInPlay += made;
                ++playFrames;
            }
        }
        return seen;
    }

    Stretch Counts() const {
        Stretch now;
        now.playFrames = playFrames;
        now.allocations = allocationsInPlay;
        now.wins = session->Raised(EventTypes::LevelSuccess);
        now.losses = session->Raised(EventTypes::LevelFail);
        now.skills = session->Raised(EventTypes::SpecialCandySkillUsed);
        now.fountains = session->Raised(EventTypes::WinGameAndRewardedStart);
        return now;
    }

    Stretch Since(const Stretch& start) const {
        const Stretch now = Counts();
        return {now.playFrames - start.playFrames, now.allocations - start.allocations, now.wins - start.wins,
                now.losses - start.losses,         now.skills - start.skills,           now.fountains - start.fountains};
    }

    Engine::TempDir dir;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<VariedPlayer> player;
    std::unique_ptr<PlayWindow> window;
    std::uint64_t playFrames = 0;
    std::uint64_t allocationsInPlay = 0;
};

// From the first frame of play on, with nothing met before: the first of
// each kind of moment (the first win's panel text and save, the first loss
// and its panel, the first skill bought and its line, the first blast, the
// first teaching lines, the first look at the stored order) and the wins,
// saves, fountains and skills after them allocate nothing. Their room is
// made at start-up and at each level's load.
TEST_F(SessionAllocationTest, AFreshPlayersFramesOfPlayAllocateNothingFromTheFirst) {
    const std::string orderBefore = session->world().store().GetString("LevelList");
    const Stretch measured = PlayUntil(kSessionWins, 1, kSessionSkills);
    EXPECT_GE(measured.wins, kSessionWins) << "wins, each saving the progress";
    EXPECT_GE(measured.fountains, kSessionWins) << "coin fountains";
    EXPECT_GE(measured.losses, 1u) << "losses";
    EXPECT_GE(measured.skills, kSessionSkills) << "skills used";
    EXPECT_NE(session->world().store().GetString("LevelList"), orderBefore) << "a pass ended, saving a new order";
    EXPECT_EQ(measured.allocations, 0u) << "bench/README.md shows how to find who allocates";
}

}  // namespace
