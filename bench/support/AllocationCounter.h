#pragma once
#include <cstdint>

// Heap allocations made through the global operator new since start-up.
// Benchmarks read it before and after a measured stretch.
namespace AllocationCounter {
std::uint64_t Count();
}
