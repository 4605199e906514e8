/*
 * Switches the drawing of the mask's own graphic, counting and announcing only real changes.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine::UI {

void Mask::SetShowMaskGraphic(bool show) {
    if (show == showMaskGraphic_) return;
    showMaskGraphic_ = show;
    ++lookVersion_;
    gameObject().world().InterfaceLookChanged();
}

}  // namespace Engine::UI
