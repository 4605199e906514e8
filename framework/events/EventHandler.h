#pragma once
#include <array>
#include <cstring>
#include <type_traits>

namespace Zu::Managers::Events {

class EventArgs;

// A bus handler: one method bound to one object. Two handlers are equal when
// they call the same method on the same object, so a handler built again
// from the same pair unregisters the first. It holds no heap memory, so
// copying and calling it never allocate.
class EventHandler {
public:
    template <typename T, typename C>
    EventHandler(T* object, void (C::*method)(EventArgs*))
        : object_(static_cast<C*>(object)), call_(&Call<C>) {
        using Method = void (C::*)(EventArgs*);
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the object");
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(Method));
    }

    void operator()(EventArgs* args) const { call_(*this, args); }

    bool operator==(const EventHandler& other) const {
        return object_ == other.object_ && call_ == other.call_ && method_ == other.method_;
    }

private:
    // Room for a member function pointer of any class (two words on the
    // Itanium ABI, which all our compilers use).
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(const EventHandler&, EventArgs*);

    template <typename C>
    static void Call(const EventHandler& self, EventArgs* args) {
        void (C::*method)(EventArgs*);
        std::memcpy(&method, self.method_.data(), sizeof(method));
        (static_cast<C*>(self.object_)->*method)(args);
    }

    void* object_;
    Thunk call_;
    MethodBytes method_{};
};

}  // namespace Zu::Managers::Events
