#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components()) {
            const auto* group = ComponentCast<CanvasGroup>(c.get());
            if (group && !group->IsDestroyed() && group->enabled() && !group->interactable()) return false;
        }
    return true;
}

}  // namespace Engine::UI
