/*
 * Replaces the global operator new and delete so that heap allocations can be counted. The
 * throwing and non-throwing forms of new all end in one function that counts, notifies a watching
 * debugger and calls malloc, which is why every delete form here ends in free.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough for both atomics: they carry a number and a flag, and no other memory is
// published through them.
std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> watching{false};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (watching.load(std::memory_order_relaxed)) AllocationCounter::Noticed();
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t AllocationCounter::Count() { return allocations.load(std::memory_order_relaxed); }

void AllocationCounter::Watch(bool on) { watching.store(on, std::memory_order_relaxed); }

// Kept out of line and not folded away, so a breakpoint on it holds.
__attribute__((noinline)) void AllocationCounter::Noticed() { asm volatile(""); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The standard library's temporary buffers (stable_sort) ask without throwing;
// they are counted and freed alike.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The exception has to be turned into null here, since one leaving a noexcept function ends
    // the program.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
