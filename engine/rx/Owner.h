#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class GameObject;

// What a timer or stream lives for.
// - A component: the subscription ends at the component's next OnDisable
//   (also when it is destroyed, which disables it first: at the end of the
//   frame of a Destroy call). One made while the
//   component is already disabled ends at its next OnDisable after that.
//   Re-enabling does not bring an ended subscription back.
// - A scene object: ends when the object is destroyed (Destroy marks it at
//   once; it is gone at the end of that frame).
// - Nothing (Owner::None()): lives until it finishes or is disposed.
// Converts implicitly, so `Rx::Timer(0.3, *this, ...)` reads naturally.
class Owner {
public:
    Owner() = default;
    Owner(const Component& component);  // NOLINT: implicit on purpose
    Owner(const GameObject& object);    // NOLINT: implicit on purpose
    static Owner None() { return {}; }

    bool Alive() const;

private:
    std::weak_ptr<LifeToken> life_;
    const Component* component_ = nullptr;
    const GameObject* object_ = nullptr;
    std::uint32_t disableCount_ = 0;
};

}  // namespace Engine
