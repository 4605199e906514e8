// The whole game headless on an 8x8 level in play: the manager scene, the
// level scene and its HUD, frame by frame, while a player keeps turning
// the buttons that make matches, so chains of checks, explosions and
// refills run most of the time. Reports frames per second, the cost of a
// frame and the heap allocations per frame once pools and buffers are warm.
// The measured frames are watched: bench/README.md shows how to stop at
// each of their allocations in a debugger.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EndlessBoard.h"
#include "bench/support/GameSession.h"
#include "bench/support/MainMenuRoute.h"
#include "bench/support/MatchingPlayer.h"
#include "bench/support/PlayWindow.h"
#include "bench/support/VariedPlayer.h"

namespace {

using Zu::Managers::Events::EventTypes;

constexpr double kWarmUpSeconds = 30.0;

void BM_GameFrameDuringChains(benchmark::State& state) {
    GameSession session(EndlessBoard::Options());
    if (!EndlessBoard::Start(session)) return state.SkipWithError("no 8x8 level started");

    MatchingPlayer player(session);
    const double warmUpEnd = session.world().clock().unscaledTime + kWarmUpSeconds;
    while (session.world().clock().unscaledTime < warmUpEnd) {
        player.Play();
        session.Step();
    }

    const std::uint64_t movesBefore = session.Raised(EventTypes::PlayerMove);
    const std::uint64_t explosionsBefore = session.Raised(EventTypes::ExplosionNode);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The player's look at the board is not the game's work.
        state.PauseTiming();
        player.Play();
        state.ResumeTiming();
        const std::uint64_t before = AllocationCounter::Count();
        AllocationCounter::Watch(true);
        session.Step();
        AllocationCounter::Watch(false);
        allocations += AllocationCounter::Count() - before;
    }
    const auto perFrame = [&](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = perFrame(static_cast<double>(allocations));
    state.counters["moves/s"] =
        perFrame(60.0 * static_cast<double>(session.Raised(EventTypes::PlayerMove) - movesBefore));
    state.counters["explosions/s"] =
        perFrame(60.0 * static_cast<double>(session.Raised(EventTypes::ExplosionNode) - explosionsBefore));
}
// 6000 frames: 100 s of play, about a hundred turns.
BENCHMARK(BM_GameFrameDuringChains)->Iterations(6000)->Unit(benchmark::kMicrosecond);

constexpr std::uint64_t kSessionSeed = 7;
constexpr int kSessionCoins = 1000000;

// Ten minutes of play from a fresh store, level after level: greedy turns,
// random ones on every third level (levels lost and restarted), a skill
// every few turns, the win sequences with their coin fountains and the fail
// panels. Warm-up is the start-up and the first level's start. The frames
// of play and those of the scene changes between levels (the loading
// panel, scene loads and unloads, the main menu, a level's set-up and
// start fill) are told apart by PlayWindow and counted apart.
void BM_GameFrameThroughLevels(benchmark::State& state) {
    GameSession::Options options;
    options.seed = kSessionSeed;
    options.coins = kSessionCoins;
    GameSession session(options);
    if (!MainMenuRoute::PlayStoredLevel(session)) return state.SkipWithError("the level did not start");
    VariedPlayer player(session, kSessionSeed);
    PlayWindow window(session);

    const auto raised = [&](EventTypes type) { return session.Raised(type); };
    const std::uint64_t startsBefore = raised(EventTypes::LevelStart);
    const std::uint64_t winsBefore = raised(EventTypes::LevelSuccess);
    const std::uint64_t lossesBefore = raised(EventTypes::LevelFail);
    const std::uint64_t skillsBefore = raised(EventTypes::SpecialCandySkillUsed);
    const std::uint64_t changesBefore = raised(EventTypes::LoadSceneStart);
    std::uint64_t playFrames = 0;
    std::uint64_t playAllocations = 0;
    std::uint64_t changeAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        player.Play();
        state.ResumeTiming();
        const std::uint64_t before = AllocationCounter::Count();
        AllocationCounter::Watch(window.InPlay());
        session.Step();
        AllocationCounter::Watch(false);
        const std::uint64_t made = AllocationCounter::Count() - before;
        if (window.Stepped()) {
            ++playFrames;
            playAllocations += made;
        } else {
            changeAllocations += made;
        }
    }
    const auto since = [&](EventTypes type, std::uint64_t before) {
        return benchmark::Counter(static_cast<double>(raised(type) - before));
    };
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(playAllocations) / static_cast<double>(playFrames));
    state.counters["play_frames"] = benchmark::Counter(static_cast<double>(playFrames));
    state.counters["allocs/change"] = benchmark::Counter(
        static_cast<double>(changeAllocations) / static_cast<double>(raised(EventTypes::LoadSceneStart) - changesBefore));
    state.counters["starts"] = since(EventTypes::LevelStart, startsBefore);
    state.counters["wins"] = since(EventTypes::LevelSuccess, winsBefore);
    state.counters["losses"] = since(EventTypes::LevelFail, lossesBefore);
    state.counters["skills"] = since(EventTypes::SpecialCandySkillUsed, skillsBefore);
}
// 36000 frames: ten minutes of play.
BENCHMARK(BM_GameFrameThroughLevels)->Iterations(36000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
