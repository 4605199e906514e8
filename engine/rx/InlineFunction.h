#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature, std::size_t Capacity = 48>
class InlineFunction;

// A move-only std::function with a larger in-place buffer. Timers and
// streams are made every few frames in play, and their captures (a handle,
// two positions, a shared pointer) outgrow std::function's 16 bytes;
// kept here, making and ending one allocates nothing. A callable that does
// not fit, or whose move may throw, lives on the heap instead, so any
// callable is accepted.
//
// Empty when default-made, made from nullptr, from an empty std::function
// or a null function pointer, and after being moved from. Calling an empty
// one throws std::bad_function_call, as std::function does.
template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    // Whether a callable of type F is kept in the buffer.
    template <typename F>
    static constexpr bool kFitsInline = sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) &&
                                        std::is_nothrow_move_constructible_v<F>;

    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT: implicit, as std::function's

    template <typename F, typename D = std::decay_t<F>,
              typename = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& callable) {  // NOLINT: implicit, so lambdas pass straight in
        if constexpr (kMayBeNull<std::remove_cvref_t<F>>)
            if (callable == nullptr) return;
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(callable));
            ops_ = &kInlineOps<D>;
        } else {
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(callable)));
            ops_ = &kHeapOps<D>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { Take(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }

    R operator()(Args... args) {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(storage_, std::forward<Args>(args)...);
    }

    void swap(InlineFunction& other) noexcept {
        InlineFunction held(std::move(other));
        other = std::move(*this);
        *this = std::move(held);
    }

private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        // Moves the callable into an empty buffer and ends the one it left.
        void (*relocate)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <typename T>
    struct IsStdFunction : std::false_type {};
    template <typename... Ts>
    struct IsStdFunction<std::function<Ts...>> : std::true_type {};
    template <typename D>
    static constexpr bool kMayBeNull = std::is_pointer_v<D> || IsStdFunction<D>::value;

    template <typename D>
    static D& Inline(void* storage) {
        return *std::launder(static_cast<D*>(storage));
    }
    template <typename D>
    static D*& Heap(void* storage) {
        return *std::launder(static_cast<D**>(storage));
    }

    template <typename D>
    static constexpr Ops kInlineOps{
        [](void* s, Args&&... args) -> R { return std::invoke(Inline<D>(s), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(Inline<D>(from)));
            Inline<D>(from).~D();
        },
        [](void* s) noexcept { Inline<D>(s).~D(); },
    };
    template <typename D>
    static constexpr Ops kHeapOps{
        [](void* s, Args&&... args) -> R { return std::invoke(*Heap<D>(s), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept { ::new (to) D*(Heap<D>(from)); },
        [](void* s) noexcept { delete Heap<D>(s); },
    };

    void Take(InlineFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->relocate(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void Reset() noexcept {
        if (!ops_) return;
        const Ops* ops = ops_;
        ops_ = nullptr;
        ops->destroy(storage_);
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace Engine
