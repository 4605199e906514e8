#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Text;
}

// A text that counts from one number to another in unscaled time, showing
// whole numbers (truncated) between `before` and `after`.
class IncrementText : public Engine::Behaviour {
public:
    // Stops a running count where it stands and starts this one.
    void SetValue(float from, float to);

    // Authored.
    Engine::UI::Text* myText = nullptr;
    float duration = 1.0f;
    Engine::Ease ease = Engine::kDefaultEase;
    std::string before;
    std::string after;

private:
    void Show(float number);

    float number = 0.0f;
    Engine::Tween incrementTween;
};
