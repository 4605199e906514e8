// The board's play loop headless: one match check over a still board (the
// check that ends every chain, and the one most often run) and over a board
// of groups, one turn, one refill, whole chains from a turn until the
// board is still again, and the idle hint's search for a turn that makes a
// group.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "authoring/BoardLayoutBuilder.h"
#include "authoring/BoardLook.h"
#include "authoring/CandyMeshes.h"
#include "authoring/NodeTemplate.h"
#include "authoring/PoolTable.h"
#include "authoring/RotateButtonTemplate.h"
#include "bench/support/AllocationCounter.h"
#include "board/Board.h"
#include "board/BoardFillManager.h"
#include "board/BoardFlowChecker.h"
#include "board/BoardMatchController.h"
#include "board/BoardStartCreator.h"
#include "board/BoardStartInfo.h"
#include "board/DataManager.h"
#include "board/GameClassesReferences.h"
#include "board/Node.h"
#include "board/RotateButton.h"
#include "board/RotateButtonSpecialTaskCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/LevelInitializableCheck.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventManager.h"
#include "framework/pool/PoolingManager.h"
#include "rules/IdleHint.h"

namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventTypes;

constexpr float kFrame = 1.0f / 60.0f;
constexpr CandyObjectType kSixColours[] = {CandyObjectType::YellowCandy, CandyObjectType::BlueCandy,
                                           CandyObjectType::TurquoiseCandy, CandyObjectType::GreenCandy,
                                           CandyObjectType::OrangeCandy, CandyObjectType::PurpleCandy};

// No two neighbours alike: (2 row + column) mod 6 over six colours.
std::shared_ptr<BoardStartInfo> StillBoard(int size) {
    auto info = std::make_shared<BoardStartInfo>();
    for (int r = 0; r < size; ++r) {
        LineCandyTypeData line;
        for (int c = 0; c < size; ++c)
            line.CandySpawnDatas.push_back({PoolID::StandardCandy, kSixColours[(2 * r + c) % 6]});
        info->BoardCandyTypeDatas.push_back(line);
    }
    return info;
}

// 2x2 blocks of one colour, no two neighbouring blocks alike: every node is
// in a group of four.
std::shared_ptr<BoardStartInfo> BlockBoard(int size) {
    auto info = std::make_shared<BoardStartInfo>();
    for (int r = 0; r < size; ++r) {
        LineCandyTypeData line;
        for (int c = 0; c < size; ++c)
            line.CandySpawnDatas.push_back({PoolID::StandardCandy, kSixColours[(2 * (r / 2) + c / 2) % 6]});
        info->BoardCandyTypeDatas.push_back(line);
    }
    return info;
}

// Counts the board's flow events, to tell when a chain has ended.
struct FlowEar {
    void Hear(EventArgs*) { ++heard; }
    void Refill(EventArgs*) { ++refills; }
    std::uint64_t heard = 0;
    std::uint64_t refills = 0;
};

// A headless level: the hub with its data and pools, and the board's
// components in the level's order.
struct Level {
    // Without the flow, nothing follows a check: no resolution, no refill.
    Level(int size, std::shared_ptr<BoardStartInfo> start, int colours, bool withFlow = true)
        : world(Engine::WorldOptions{7}) {
        const BoardLook look;
        world.BeginConstruction();
        Engine::GameObject* managers = Engine::GameObject::Create("Managers");
        auto* hub = managers->AddComponent<Zu::Managers::MainManager>();
        auto* pool = Engine::GameObject::Create("Pool", &managers->transform())
                         ->AddComponent<Zu::Managers::PoolingManager>();
        pool->poolingData = PoolTable::Build(look, PoolTableCounts{size * size * 2, 40, 8, 6, 8, 12, 4, 0});
        pool->poolParent = &pool->transform();
        hub->poolingManager = pool;
        auto* data = managers->AddComponent<DataManager>();
        data->MatchData = std::make_shared<MatchData>();
        data->MatchData->SpecialCandyMatchInfos = {{PoolID::BombCandy, 5, 5}, {PoolID::RocketCandy, 6, 100}};
        data->TaskData = std::make_shared<TaskData>();
        data->WinGameRewardData = std::make_shared<WinGameRewardData>();
        auto levelData = std::make_shared<LevelData>();
        levelData->ColorCount = colours;
        levelData->BoardStartInfo = std::move(start);
        data->LevelDatas = {levelData};
        hub->dataManager = data;
        world.EndConstruction();

        world.BeginConstruction();
        root = Engine::GameObject::Create("Level");
        root->AddComponent<Zu::Managers::LevelInitializableCheck>();
        Engine::GameObject::Create("Refs", &root->transform())->AddComponent<GameClassesReferences>();
        board = Engine::GameObject::Create("Board", &root->transform())->AddComponent<Board>();
        board->LineMaxCount = board->ColumnMaxCount = size;
        board->NodeGameObject = NodeTemplate::Build(look.node);
        board->RotateButtonGameObject = RotateButtonTemplate::Build(look.rotateButton);
        BoardLayoutBuilder::GetNode(*board);
        fill = Engine::GameObject::Create("Fill", &root->transform())->AddComponent<BoardFillManager>();
        fill->StandardCandyMaterials = CandyMeshes::StandardCandyMaterials(look.candy);
        fill->StandardCandyMeshes = CandyMeshes::StandardCandyMeshes(look.candy);
        Engine::GameObject::Create("Creator", &root->transform())->AddComponent<BoardStartCreator>();
        buttons = Engine::GameObject::Create("Buttons", &root->transform())
                      ->AddComponent<RotateButtonSpecialTaskCheck>();
        match = Engine::GameObject::Create("Match", &root->transform())->AddComponent<BoardMatchController>();
        if (withFlow) Engine::GameObject::Create("Flow", &root->transform())->AddComponent<BoardFlowChecker>();
        world.EndConstruction();

        auto* bus = hub->EventManager();
        for (EventTypes type : {EventTypes::CheckMatch, EventTypes::MatchDetected, EventTypes::CheckAndFillBoard,
                                EventTypes::StartCountDownToCheckMatch})
            bus->Register(type, {&ear, &FlowEar::Hear}, false);
        bus->Register(EventTypes::CheckAndFillBoard, {&ear, &FlowEar::Refill}, false);
        root->GetComponent<Zu::Managers::LevelInitializableCheck>()->LevelInitialized();
        world.RunFor(0.0025 * size * size + 0.5, kFrame);
        buttons->AllRotateChangeActive(true);
        world.RunFor(1.0, kFrame);
    }

    // Frames until the flow has been quiet for a second; returns the count.
    int RunUntilStill() {
        int frames = 0;
        int quiet = 0;
        while (quiet < 60) {
            const std::uint64_t before = ear.heard;
            world.Frame(kFrame);
            ++frames;
            quiet = ear.heard == before ? quiet + 1 : 0;
        }
        return frames;
    }

    Engine::World world;
    Engine::GameObject* root = nullptr;
    Board* board = nullptr;
    BoardFillManager* fill = nullptr;
    BoardMatchController* match = nullptr;
    RotateButtonSpecialTaskCheck* buttons = nullptr;
    FlowEar ear;
};

void BM_CheckMatchStillBoard(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Level level(size, StillBoard(size), 6);
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        level.match->CheckMatch(nullptr);
        benchmark::DoNotOptimize(level.match->Paths().data());
    }
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CheckMatchStillBoard)->Arg(8)->Arg(12);

// A check that finds a group at every node: each node pulses, and the
// previous check's marks end first. No flow, so the groups stay; a frame
// runs between checks (untimed), so ended timers leave the queues.
void BM_CheckMatchAllGroups(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Level level(size, BlockBoard(size), 6, false);
    level.match->CheckMatch(nullptr);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        level.match->CheckMatch(nullptr);
        allocations += AllocationCounter::Count() - before;
        state.PauseTiming();
        level.world.Frame(kFrame);
        state.ResumeTiming();
    }
    state.counters["groups"] = static_cast<double>(level.match->Paths().size());
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CheckMatchAllGroups)->Arg(8);

// One turn of a button on a full board: the move event, four candies sent
// on, the feedback, the special candy timer and the countdown to the check.
// A frame runs between turns (untimed), as a player's taps are frames apart;
// four turns of one button bring its candies home again.
void BM_Turn(benchmark::State& state) {
    Level level(8, StillBoard(8), 6);
    RotateButton* button = level.board->RotateButtons.front();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCounter::Count();
        button->ChangeNode();
        allocations += AllocationCounter::Count() - before;
        state.PauseTiming();
        level.world.Frame(kFrame);
        state.ResumeTiming();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Turn);

// One refill after a group of four in a row exploded: four columns close up
// and four new candies arrive. The explosion before it and the settling
// after it (tweens, effects back to the pool, any chain) are not timed.
void BM_RefillAfterGroupOfFour(benchmark::State& state) {
    Level level(8, StillBoard(8), 6);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int column = 2; column < 6; ++column) level.board->BoardNodes[3][column]->NodeExplosion(1);
        state.ResumeTiming();
        const std::uint64_t before = AllocationCounter::Count();
        level.fill->PostExplosionCheckAndFillBoard(nullptr);
        allocations += AllocationCounter::Count() - before;
        state.PauseTiming();
        level.RunUntilStill();
        state.ResumeTiming();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
// Each iteration settles for over a second of game time: a fixed count.
BENCHMARK(BM_RefillAfterGroupOfFour)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Random boards of three colours, so that many turns start chains (the
// first refill of each chain included). Each iteration
// turns the next open button and runs the board until it is still.
void BM_ChainFromTurnToStill(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Level level(size, nullptr, 3);
    level.RunUntilStill();
    std::size_t next = 0;
    std::int64_t frames = 0;
    const std::uint64_t refillsBefore = level.ear.refills;
    for (auto _ : state) {
        const std::vector<RotateButton*>& all = level.board->RotateButtons;
        RotateButton* button = all[next++ % all.size()];
        button->ChangeNode();
        frames += level.RunUntilStill();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/iter"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["refills/iter"] = benchmark::Counter(static_cast<double>(level.ear.refills - refillsBefore) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChainFromTurnToStill)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

// The idle hint's search, done once per wait: every open button's turn
// tried on a copy of the board. A still board is the worst case, as no turn
// makes a group and every button is tried; the search must fit well inside
// a 16.7 ms frame.
void BM_FindHint(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Level level(size, StillBoard(size), 6);
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) benchmark::DoNotOptimize(IdleHint::Find(*level.board, 4));
    state.counters["buttons"] = static_cast<double>(level.board->RotateButtons.size());
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindHint)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
