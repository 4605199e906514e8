// The editor's "Simulate" on an 8 x 8 level (Level9): the 200 runs (100
// greedy, 100 random) on worker threads, and the editor's own frames while
// they run, each frame timed. The runs leave one core to the editor; a
// frame's budget is 1/60 s.
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/editor/EditorSimulationThreads.h"
#include "app/editor/LevelEditor.h"
#include "app/editor/LevelEditorSession.h"
#include "app/sim/SimBatch.h"
#include "authoring/GameBoot.h"
#include "authoring/GameContent.h"
#include "engine/core/Log.h"
#include "engine/core/Query.h"
#include "engine/core/World.h"

namespace {

constexpr int kLevel = 9;
constexpr float kFrame = 1.0f / 60.0f;

void BM_EditorSimulate200RunsOf8x8(benchmark::State& state) {
    Engine::Log::SetSink([](std::string_view) {});
    const auto content = GameBoot::LoadContent();
    const int threads = std::max(1, SimBatch::DefaultThreads() - 1);
    for (auto _ : state) {
        EditorSimulationThreads simulation(content->levels[kLevel - 1], kLevel, 100, 7, threads);
        while (!simulation.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        benchmark::DoNotOptimize(simulation.Snapshot());
    }
    state.counters["threads"] = threads;
}
BENCHMARK(BM_EditorSimulate200RunsOf8x8)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Every frame of the editor from the click on Simulate to the last run.
void BM_EditorFrameWhileSimulating(benchmark::State& state) {
    Engine::Log::SetSink([](std::string_view) {});
    const auto content = GameBoot::LoadContent();
    for (auto _ : state) {
        Engine::World world(Engine::WorldOptions{7});
        LevelEditorSession session(world, content, kLevel, 7);
        session.Open();
        for (int i = 0; i < 3; ++i) world.Frame(kFrame);
        LevelEditor* editor = Engine::FindObjectOfType<LevelEditor>();
        editor->Simulate();
        double worst = 0.0, total = 0.0;
        int frames = 0, over = 0;
        while (!editor->simulation()->Done()) {
            const auto start = std::chrono::steady_clock::now();
            world.Frame(kFrame);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, took);
            total += took;
            over += took > kFrame ? 1 : 0;
            ++frames;
            // The loop's own pace: the rest of the frame's budget is free.
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, kFrame - took)));
        }
        state.counters["frames"] = frames;
        state.counters["mean_ms"] = 1000.0 * total / std::max(1, frames);
        state.counters["worst_ms"] = 1000.0 * worst;
        state.counters["over_budget"] = over;
    }
}
BENCHMARK(BM_EditorFrameWhileSimulating)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
