#pragma once
#include <cstdint>

// Heap allocations made through the global operator new since start-up.
// Benchmarks read it before and after a measured stretch.
namespace AllocationCounter {
std::uint64_t Count();

// While watching, every allocation also calls Noticed(), which does nothing
// and exists for a debugger: `break AllocationCounter::Noticed` in gdb
// stops at each allocation of a watched stretch, with its backtrace.
void Watch(bool on);
void Noticed();
}  // namespace AllocationCounter
