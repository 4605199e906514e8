#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// Runs onClick when a press that began on it is released over it, if it is
// interactable then.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& onClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    Event<> onClick_;
};

}  // namespace Engine::UI
