#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Engine {

struct AudioClipUse;

// Play requests from the main thread to the audio thread: a fixed ring with
// one producer and one consumer, no locks and no allocation. Commands are
// plain data; the clips they name are kept alive by the mixer (AudioClipUse).
class AudioCommandQueue {
public:
    static constexpr std::size_t kCapacity = 256;

    struct Command {
        enum class Type : std::uint8_t { Play, PlayOneShot, Stop };
        Type type = Type::Stop;
        int source = 0;
        AudioClipUse* clip = nullptr;
        float volumeScale = 1.0f;
    };

    // Main thread. False, and nothing queued, when the ring is full.
    bool Push(const Command& command) {
        const std::uint64_t head = head_.load(std::memory_order_relaxed);
        if (head - tail_.load(std::memory_order_acquire) == kCapacity) return false;
        ring_[head % kCapacity] = command;
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    // Commands pushed so far; a command is the n-th when pushed() was n after it.
    std::uint64_t pushed() const { return head_.load(std::memory_order_relaxed); }
    // Commands the audio thread has finished handling.
    std::uint64_t consumed() const { return tail_.load(std::memory_order_acquire); }

    // Audio thread: hands every pending command to handle, oldest first, and
    // counts each as consumed only once handle has returned.
    template <typename Handle>
    void Drain(Handle&& handle) {
        std::uint64_t tail = tail_.load(std::memory_order_relaxed);
        const std::uint64_t head = head_.load(std::memory_order_acquire);
        for (; tail != head; ++tail) {
            handle(ring_[tail % kCapacity]);
            tail_.store(tail + 1, std::memory_order_release);
        }
    }

private:
    std::array<Command, kCapacity> ring_{};
    std::atomic<std::uint64_t> head_{0};
    std::atomic<std::uint64_t> tail_{0};
};

}  // namespace Engine
