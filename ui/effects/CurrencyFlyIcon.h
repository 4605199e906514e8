#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Image;
}

// The pooled icon that flies into a currency counter: its image and the
// handle of its running flight, killed before the object flies again.
class CurrencyFlyIcon : public Engine::Behaviour {
public:
    // Authored.
    Engine::UI::Image* IconImage = nullptr;

    Engine::Tween moveTween;
};
