#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// Base of the controls (Button, Toggle, Slider): whether the player may use
// it and how its target graphic shows that. The target graphic is the
// Graphic on the same object unless set. With the colour-tint transition the
// graphic's tint is the normal colour, the pressed colour while a press that
// began on the control is held, or the disabled colour while the control is
// not interactable (its own flag, or a canvas group above); the tint follows
// at once, and at the latest in the next LateUpdate after a group changes.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition : std::int32_t { None = 0, ColorTint = 1 };
    struct ColorBlock {
        glm::vec4 normalColor{1.0f};
        glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself, enabled and active, and under no canvas group
    // that forbids interaction.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    void RefreshTint();

private:
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine::UI
