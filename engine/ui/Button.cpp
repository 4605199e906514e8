/*
 * Passes a click on to onClick, or drops it when not interactable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace Engine::UI
