#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentKind.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Controls a whole subtree of the interface at once. While enabled:
// - alpha multiplies the alpha of everything drawn at and below its object,
//   groups below multiplying in turn;
// - interactable false makes every Selectable below ignore the pointer and
//   show its disabled colour;
// - blocksRaycasts false lets the pointer pass through everything below, to
//   whatever lies under it.
class CanvasGroup : public Behaviour {
public:
    static constexpr ComponentKind::Of<CanvasGroup> kKind{ComponentKind::CanvasGroup};
    CanvasGroup() { AddKind(kKind); }

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    // Counts the changes of alpha (what a canvas draws with).
    std::uint32_t lookVersion() const { return lookVersion_; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    std::uint32_t lookVersion_ = 0;
};

}  // namespace Engine::UI
