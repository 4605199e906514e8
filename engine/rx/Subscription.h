#pragma once
#include <cstdint>

namespace Engine {

// Handle of a running timer or stream of the current World's Scheduler,
// passed by value (slot index and a serial number unique for the whole run).
// A default handle refers to nothing. Dispose cancels: no callback runs
// after it, even one already due in the same pass. Disposing an ended,
// disposed or default subscription is harmless, and a stale handle never
// touches a newer subscription in the same slot.
class Subscription {
public:
    Subscription() = default;

    void Dispose() const;
    // True until it finishes (a one-shot timer fired, an interval's last
    // tick), is disposed or its owner ends it.
    bool IsActive() const;

    bool operator==(const Subscription& other) const = default;

private:
    friend class Scheduler;
    Subscription(std::uint32_t index, std::uint64_t serial) : index_(index), serial_(serial) {}

    std::uint32_t index_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace Engine
