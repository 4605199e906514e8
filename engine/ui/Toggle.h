#pragma once
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// An on/off switch: a click flips it. Its graphic (a check mark) is enabled
// exactly while it is on. onValueChanged runs once per actual change, with
// the new state; SetIsOnWithoutNotify changes it silently.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace Engine::UI
