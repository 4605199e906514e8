/*
 * Changes a group's alpha so that canvases can notice it, and answers interaction queries by
 * climbing from an object to its root.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // An equal value after clamping returns before the change is counted or the World told.
    if (clamped == alpha_) return;
    alpha_ = clamped;
    ++lookVersion_;
    gameObject().world().InterfaceLookChanged();
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components()) {
            const auto* group = ComponentCast<CanvasGroup>(c.get());
            // Destroyed and disabled groups are passed over, so they forbid nothing.
            if (group && !group->IsDestroyed() && group->enabled() && !group->interactable()) return false;
        }
    return true;
}

}  // namespace Engine::UI
