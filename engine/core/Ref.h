#pragma once
#include <memory>

namespace Engine {

// Shared by an object and every Ref to it; expires when the object dies.
struct LifeToken {};

// A weak reference to a GameObject or Component. It answers null once its
// target has been destroyed (at the end of the frame of a Destroy call, or at
// once for DestroyImmediate), so it may safely outlive the target.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->LifeOf() : std::weak_ptr<LifeToken>{}) {}
    template <typename U>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Life()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const std::weak_ptr<LifeToken>& Life() const { return life_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace Engine
