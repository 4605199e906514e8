// Tweens and timers in steady state: many running at once, advanced frame by
// frame. Reports the time per tween (or tick) per frame and the heap
// allocations per frame, which should be none once everything is running.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "engine/rx/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLong = 1.0e6f;  // long enough that nothing finishes while measured

enum Mix : int { Moves = 0, Rotations, Punches, Mixed };

// Advances the clocks by one frame without the rest of the frame loop, so
// the measurement is the tween pass alone.
void Advance(Engine::World& world) {
    Engine::Time::Clock& clock = world.clock();
    clock.time += kFrame;
    clock.unscaledTime += kFrame;
    clock.deltaTime = kFrame;
    clock.unscaledDeltaTime = kFrame;
}

void StartTween(Engine::Transform& t, int kind, int i) {
    using namespace Engine;
    switch (kind) {
    case Moves: Tweens::LocalMove(t, {static_cast<float>(i), 1.0f, 2.0f}, kLong).SetEase(Ease::OutSine); break;
    case Rotations: Tweens::LocalRotate(t, Transform::FromEuler({0.0f, 90.0f, 0.0f}), kLong); break;
    case Punches: Tweens::PunchScale(t, glm::vec3(0.2f), kLong, 6, 1.0f); break;
    default: StartTween(t, i % 3, i); break;
    }
}

void BM_RunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    Engine::World world;
    for (int i = 0; i < count; ++i) StartTween(Engine::GameObject::Create("t")->transform(), kind, i);
    for (int i = 0; i < 3; ++i) {  // past the first pass, where start values are read
        Advance(world);
        world.tweens().Update();
    }
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        Advance(world);
        world.tweens().Update();
    }
    const double allocations = static_cast<double>(AllocationCounter::Count() - before);
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    if (world.tweens().ActiveCount() != static_cast<std::size_t>(count)) state.SkipWithError("a tween ended");
}
BENCHMARK(BM_RunningTweens)
    ->ArgNames({"tweens", "mix"})
    ->Args({5000, Moves})
    ->Args({5000, Rotations})
    ->Args({5000, Punches})
    ->Args({5000, Mixed});

// Intervals that each tick once per frame, owned by live components.
void BM_IntervalTicks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::World world;
    Engine::GameObject* object = Engine::GameObject::Create("owner");
    auto* owner = object->AddComponent<Engine::Behaviour>();
    std::uint64_t ticks = 0;
    for (int i = 0; i < count; ++i)
        Engine::Rx::Interval(kFrame, Engine::Rx::kForever, *owner, [&ticks] { ++ticks; });
    for (int i = 0; i < 3; ++i) {
        Advance(world);
        world.scheduler().Update();
    }
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        Advance(world);
        world.scheduler().Update();
    }
    const double allocations = static_cast<double>(AllocationCounter::Count() - before);
    state.counters["per_tick"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_IntervalTicks)->ArgName("timers")->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
