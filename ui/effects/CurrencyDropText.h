#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Text;
}

// The pooled "+N" text that pops up beside a currency counter. It keeps the
// handle of its running scale tween, so a reuse of the object never leaves
// an older pop running on it.
class CurrencyDropText : public Engine::Behaviour {
public:
    // Authored.
    Engine::UI::Text* TargetText = nullptr;

    Engine::Tween scaleTween;
};
