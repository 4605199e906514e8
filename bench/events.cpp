// The event bus's dispatch: one raise reaching 20 handlers, as a shared
// event like LevelFinish does once the managers and a level have registered.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"

namespace {

using Zu::Managers::Events::EventArgs;
using Zu::Managers::Events::EventHandler;
using Zu::Managers::Events::EventManager;
using Zu::Managers::Events::EventTypes;
using Zu::Managers::Events::IntArgs;

constexpr int kHandlers = 20;

// The receiver the handlers are bound to. Count takes any non-null record to be an IntArgs without
// checking, so an event raised into it must carry that type or nothing; a null record adds to
// calls and leaves sum alone.
struct Counter {
    void Count(EventArgs* args) {
        ++calls;
        if (args) sum += static_cast<IntArgs*>(args)->value;
    }
    std::int64_t calls = 0;
    std::int64_t sum = 0;
};

struct Bus {
    Bus() {
        bus.Initialize();
        // Each handler is bound to the address of its own element of counters, so a Bus has to
        // stay where it was built.
        for (Counter& c : counters) bus.Register(EventTypes::SetMoveInfo, EventHandler(&c, &Counter::Count), false);
    }
    EventManager bus;
    std::array<Counter, kHandlers> counters;
};

// The caller reads before once its Bus is built, which keeps registration out of the figure.
// kAvgIterations divides by the iterations run: 5 allocations over 1000 raises report 0.005.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs_per_dispatch"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["handlers"] = kHandlers;
}

void BM_InvokeEvent20Handlers(benchmark::State& state) {
    Bus b;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) b.bus.InvokeEvent(EventTypes::SetMoveInfo);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(b.counters[kHandlers - 1].calls);
}
BENCHMARK(BM_InvokeEvent20Handlers);

// With a record made anew for each raise, as the raising helpers do.
void BM_InvokeEvent20HandlersWithRecord(benchmark::State& state) {
    Bus b;
    int moves = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        // The record is a local that lasts for one raise, with a new number each time: 1, 2, 3.
        IntArgs args(++moves);
        b.bus.InvokeEvent(EventTypes::SetMoveInfo, &args);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(b.counters[0].sum);
}
BENCHMARK(BM_InvokeEvent20HandlersWithRecord);

}  // namespace

BENCHMARK_MAIN();
