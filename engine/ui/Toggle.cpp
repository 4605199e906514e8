/*
 * Clicks and setters store the state, then switch the graphic to match.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Runs last, so listeners find the state and graphic already updated.
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    // The replaced graphic keeps its last enabled state.
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace Engine::UI
