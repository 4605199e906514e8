/*
 * Keeps a control's interactable and pressed flags and turns them into a tint on its target
 * graphic. The setters and pointer handlers end in RefreshTint, which works the tint out anew from
 * the flags, the enabled state and the canvas groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // A held press ends here, so allowing interaction again before the release does not show the
    // control as pressed.
    if (!interactable) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    RefreshTint();
}

void Selectable::SetTransition(Transition transition) {
    // RefreshTint does nothing under None, so white must be set here or the last tint would stay.
    if (transition == Transition::None && targetGraphic_) targetGraphic_->SetTint(glm::vec4(1.0f));
    transition_ = transition;
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    RefreshTint();
}

void Selectable::LateUpdate() { RefreshTint(); }

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic || transition_ != Transition::ColorTint) return;
    const glm::vec4 color = !IsInteractable() ? colors_.disabledColor
                            : pressed_        ? colors_.pressedColor
                                              : colors_.normalColor;
    graphic->SetTint(color * colors_.colorMultiplier);
}

}  // namespace Engine::UI
