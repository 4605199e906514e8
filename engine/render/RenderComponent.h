#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"

namespace Engine {

// What a renderer draws (or, for a light, shades with).
enum class RenderKind : std::int32_t { Mesh = 0, Sprite = 1, Particles = 2, Background = 3, Light = 4 };

// Base of the components a renderer looks at, so that one pass over the
// scenes finds them all. Disabling one hides it. Among blended things a lower
// sortingOrder draws first, then farther ones before nearer ones.
class RenderComponent : public Behaviour {
public:
    static constexpr ComponentKind::Of<RenderComponent> kKind{ComponentKind::RenderComponent};
    RenderComponent() { AddKind(kKind); }

    virtual RenderKind renderKind() const = 0;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace Engine
