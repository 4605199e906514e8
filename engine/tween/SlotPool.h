#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// Slots in fixed blocks, so a reference to a slot stays valid while new slots
// are made (callbacks may create tweens while the manager holds one).
// Released slots are reset and reused, newest first.
template <typename T, std::size_t kBlockSize = 256>
class SlotPool {
public:
    std::uint32_t Acquire() {
        if (!free_.empty()) {
            const std::uint32_t index = free_.back();
            free_.pop_back();
            return index;
        }
        if (size_ == capacity()) AddBlock();
        return size_++;
    }

    // Makes blocks until `count` slots can be in use at once.
    void Reserve(std::size_t count) {
        while (capacity() < count) AddBlock();
    }

    void Release(std::uint32_t index) {
        (*this)[index] = T{};
        free_.push_back(index);
    }

    T& operator[](std::uint32_t index) { return blocks_[index / kBlockSize][index % kBlockSize]; }
    const T& operator[](std::uint32_t index) const { return blocks_[index / kBlockSize][index % kBlockSize]; }
    // Slots ever made, free ones included.
    std::uint32_t size() const { return size_; }
    // Slots the blocks made so far hold.
    std::size_t capacity() const { return blocks_.size() * kBlockSize; }
    // Slots acquired and not released.
    std::size_t inUse() const { return size_ - free_.size(); }

private:
    void AddBlock() {
        blocks_.push_back(std::make_unique<T[]>(kBlockSize));
        // Room for every slot to come back, so releasing never allocates.
        free_.reserve(capacity());
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<std::uint32_t> free_;
    std::uint32_t size_ = 0;
};

}  // namespace Engine
