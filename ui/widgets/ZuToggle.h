#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Image;
}

// An on/off switch with a sliding knob. A tap (the pointer released after
// going down on it) flips the state, slides the knob over in unscaled time
// and tells onValueChanged; Setup shows a state at once and tells no one.
class ZuToggle : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    using Callback = std::function<void(bool)>;

    void Setup(bool isEnabled, Callback onValueChanged);
    // Slides the knob's anchored position to `position`, from where it stands.
    void MoveKnob(const glm::vec2& position);

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    bool value = false;
    // Authored.
    Engine::UI::Image* icon = nullptr;       // the knob
    Engine::UI::Image* smallIcon = nullptr;  // shows onIcon or offIcon
    std::shared_ptr<Engine::Sprite> onIcon;
    std::shared_ptr<Engine::Sprite> offIcon;
    glm::vec4 activeColor{1.0f};
    glm::vec4 passiveColor{1.0f};
    glm::vec2 disablePosition{0.0f};
    glm::vec2 enabledPosition{0.0f};
    float transitionDuration = 0.4f;
    Engine::Ease ease = Engine::Ease::InOutBack;
    Callback onValueChanged;

private:
    // Knob colour and small picture for the current value.
    void ShowState();

    Engine::Tween transition;
};
